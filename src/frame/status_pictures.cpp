#include "frame/status_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <map>

#include "frame/window_scale.h"

namespace kalkora {
namespace {

constexpr QSize kFaceSize{63, 69};
constexpr QSize kMarkSize{40, 40};

// The pictures are drawn at the resolution they are shown at, so that they stay sharp: the
// screen's device pixel ratio times the scale of the windows' client areas.
double pictureResolution() { return qApp->devicePixelRatio() * WindowScale(); }

QPixmap transparentPixmap(QSize size, double resolution) {
  QPixmap pixmap(QSize(static_cast<int>(std::ceil(size.width() * resolution)),
                       static_cast<int>(std::ceil(size.height() * resolution))));
  pixmap.setDevicePixelRatio(resolution);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A painter on the picture in its designed pixels. The toolkit scales a painter by a ratio
// above 1 itself, but not by one below 1 (the windows' scale on a small screen).
class PicturePainter : public QPainter {
 public:
  PicturePainter(QPixmap& pixmap, double resolution) : QPainter(&pixmap) {
    if (resolution < 1) scale(resolution, resolution);
    setRenderHint(QPainter::Antialiasing);
  }
};

struct FaceStyle {
  QColor skin;
  QColor outline;
  int mouthCurve;  // > 0 smiling, < 0 sad, 0 straight
};

FaceStyle styleOf(Face face) {
  switch (face) {
    case Face::Blue: return {QColor(120, 170, 255), QColor(20, 60, 170), 0};
    case Face::Green: return {QColor(120, 220, 110), QColor(20, 120, 30), 1};
    case Face::Red: return {QColor(255, 90, 90), QColor(160, 0, 0), -1};
    case Face::Orange: return {QColor(255, 170, 60), QColor(190, 90, 0), -1};
  }
  return {Qt::gray, Qt::black, 0};
}

QPixmap drawFace(Face face, double resolution) {
  const FaceStyle style = styleOf(face);
  QPixmap pixmap = transparentPixmap(kFaceSize, resolution);
  PicturePainter painter(pixmap, resolution);

  const QRectF head(3.5, 6.5, 56, 56);
  painter.setPen(QPen(style.outline, 3));
  painter.setBrush(style.skin);
  painter.drawEllipse(head);

  painter.setPen(Qt::NoPen);
  painter.setBrush(style.outline);
  painter.drawEllipse(QPointF(22, 27), 4, 5.5);
  painter.drawEllipse(QPointF(41, 27), 4, 5.5);

  QPainterPath mouth;
  const double mouthY = 46;
  mouth.moveTo(19, mouthY);
  mouth.quadTo(31.5, mouthY + 11 * style.mouthCurve, 44, mouthY);
  painter.setPen(QPen(style.outline, 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(mouth);
  return pixmap;
}

QPixmap drawTick(double resolution) {
  QPixmap pixmap = transparentPixmap(kMarkSize, resolution);
  PicturePainter painter(pixmap, resolution);
  painter.setPen(QPen(QColor(0, 160, 40), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const std::array<QPointF, 3> stroke{QPointF(7, 21), QPointF(16, 31), QPointF(33, 9)};
  painter.drawPolyline(stroke.data(), static_cast<int>(stroke.size()));
  return pixmap;
}

QPixmap drawCross(double resolution) {
  QPixmap pixmap = transparentPixmap(kMarkSize, resolution);
  PicturePainter painter(pixmap, resolution);
  painter.setPen(QPen(QColor(220, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(9, 9), QPointF(31, 31));
  painter.drawLine(QPointF(31, 9), QPointF(9, 31));
  return pixmap;
}

// The pictures of one resolution, drawn when first asked for and kept until the process ends
// (a pixmap must not outlive the application object). Resolutions change only where a test or
// a tool sets another scale.
struct Pictures {
  std::array<QPixmap, 4> faces;
  QPixmap tick;
  QPixmap cross;
};

const Pictures& picturesNow() {
  static auto* drawn = new std::map<double, Pictures>;
  const double resolution = pictureResolution();
  auto found = drawn->find(resolution);
  if (found == drawn->end()) {
    Pictures pictures{{drawFace(Face::Blue, resolution), drawFace(Face::Green, resolution),
                       drawFace(Face::Red, resolution), drawFace(Face::Orange, resolution)},
                      drawTick(resolution),
                      drawCross(resolution)};
    found = drawn->emplace(resolution, std::move(pictures)).first;
  }
  return found->second;
}

}  // namespace

const QPixmap& FacePicture(Face face) {
  return picturesNow().faces[static_cast<std::size_t>(face)];
}

const QPixmap& TickPicture() { return picturesNow().tick; }

const QPixmap& CrossPicture() { return picturesNow().cross; }

}  // namespace kalkora
