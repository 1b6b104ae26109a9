// The open rows of every exercise window, over many items: an answer field never reaches the
// result pictures and stays right of the faces, it stands right after what its row draws
// before it, and nothing of the row is drawn under it or over the face.

#include <gtest/gtest.h>

#include "base/random.h"
#include "exercise_menus.h"
#include "exercise_test.h"
#include "painted_page.h"

namespace kalkora {
namespace {

// Passes opened per window and level: the widest rows of a level come in a few passes of a
// hundred (adding powers at Stufe 2 and 3) or in most passes (Polynom·Polynom).
constexpr unsigned kSeeds = 30;
// A field stands 10 pixels after the end of its prefix; the blank that ends a prefix ‹… = ›,
// and the room after a fraction's "=", make the drawn gap up to 23 pixels.
constexpr int kWidestGap = 25;

class OpenRowsTest : public test::ExerciseTest {
 protected:
  QRect geometryOf(const QString& name) const {
    return exercise->findChild<QWidget*>(name)->geometry();
  }
};

TEST_F(OpenRowsTest, FieldsStayClearOfTheResultPicturesAndFollowTheirRows) {
  for (const char* menu : test::ExerciseMenus()) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(testing::Message() << menu << ", seed " << seed);
      SetRandomSeed(seed);
      ASSERT_NE(openExercise(menu), nullptr);
      const test::PaintedPage page(*exercise->findChild<QWidget*>("pntUeb"));
      for (int i = 1; i <= exercise->itemCount(); ++i) {
        SCOPED_TRACE(i);
        const QRect face = geometryOf(QStringLiteral("img%1").arg(i));
        const QRect result = geometryOf(QStringLiteral("imgZ%1%2").arg(i).arg(1));
        // The band of the row's face on the paint box: nothing is drawn over the face.
        const QRect row = page.onPage(face);
        EXPECT_EQ(page.inkIn(QRect(0, row.top(), row.right() + 1, row.height())), 0);
        for (int k = 1; k <= exercise->fieldsPerRow(); ++k) {
          const AnswerField* field = exercise->answerField(i, k);
          if (!field->isVisibleTo(exercise)) continue;
          SCOPED_TRACE(k);
          const QRect place = field->geometry();
          EXPECT_LE(place.x() + place.width(), result.x());
          EXPECT_GT(place.x(), face.right());
          const QRect onPage = page.onPage(place);
          EXPECT_EQ(page.inkIn(onPage), 0);
          if (k > 1) continue;
          // The first field follows what the row draws before it.
          const int gap = onPage.left() - page.inkEndBefore(onPage.left(), row);
          EXPECT_GE(gap, 1);
          EXPECT_LE(gap, kWidestGap);
        }
      }
      closeExercise();
    }
  }
}

}  // namespace
}  // namespace kalkora
