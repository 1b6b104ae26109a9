# Every listed generator prints the requested number of JSON lines for a seed, the same lines
# again for the same seed; an unknown generator is an error. With --diagnose, the generators of
# the answered exercises judge their own expected answers right without a code, a text that is
# no term wrong without one, and a binomial without its middle term gets its code.
execute_process(COMMAND "${SAMPLER}" --list OUTPUT_VARIABLE names RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "--list failed")
endif()
string(REPLACE "\n" ";" names "${names}")
list(FILTER names EXCLUDE REGEX "^$")
foreach(name IN LISTS names)
  execute_process(COMMAND "${SAMPLER}" --generator ${name} --count 3 --seed 7
                  OUTPUT_VARIABLE first RESULT_VARIABLE result)
  execute_process(COMMAND "${SAMPLER}" --generator ${name} --count 3 --seed 7
                  OUTPUT_VARIABLE second)
  if(NOT result EQUAL 0 OR NOT first STREQUAL second)
    message(FATAL_ERROR "${name}: failed or not repeatable")
  endif()
  string(REGEX MATCHALL "\n" lines "${first}")
  list(LENGTH lines count)
  if(NOT count EQUAL 3 OR NOT first MATCHES "^{")
    message(FATAL_ERROR "${name}: expected 3 JSON lines, got:\n${first}")
  endif()
endforeach()
execute_process(COMMAND "${SAMPLER}" --generator NoSuchGenerator RESULT_VARIABLE result
                ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "an unknown generator must fail")
endif()
list(LENGTH names count)
message(STATUS "${count} generators sampled")

# ---- --diagnose ----

set(answers "${WORK_DIR}/sampler_answers.txt")

# Runs --diagnose on the lines and puts the output and exit status into the variables.
function(diagnose name lines output status)
  file(WRITE "${answers}" "${lines}")
  execute_process(COMMAND "${SAMPLER}" --generator ${name} --count 1 --seed 7 --diagnose
                          "${answers}"
                  OUTPUT_VARIABLE out RESULT_VARIABLE result ERROR_QUIET)
  set(${output} "${out}" PARENT_SCOPE)
  set(${status} "${result}" PARENT_SCOPE)
endfunction()

# The expected answer of the sampled item, as the learner types the fields (tab between them).
function(expected_answer name json answer)
  if(name MATCHES "^Ergaenzen")
    set(${answer} "" PARENT_SCOPE)  # the gaps: judged in the engine tests
    return()
  endif()
  if(name MATCHES "^(Einsetzen|AddSub|Polynom|Binome|Herausheben)")
    string(JSON text GET "${json}" Antwort)
  elseif(name MATCHES "^Gen(Divide|Raise)")
    string(JSON kind GET "${json}" Antwortart)
    string(JSON numerator GET "${json}" Text2)
    string(JSON denominator GET "${json}" Text3)
    if(kind EQUAL 2)
      set(text "${numerator}\t${denominator}")
    elseif(name MATCHES "^GenDivide")
      set(text "${numerator}")
    else()
      string(JSON text GET "${json}" Text6)
    endif()
  else()
    string(JSON text GET "${json}" Text6)
  endif()
  string(REGEX REPLACE "\\^([0-9])\\^([0-9])" "^\\1\\2" text "${text}")
  set(${answer} "${text}" PARENT_SCOPE)
endfunction()

set(diagnosed 0)
foreach(name IN LISTS names)
  execute_process(COMMAND "${SAMPLER}" --generator ${name} --count 1 --seed 7
                  OUTPUT_VARIABLE json)
  diagnose(${name} "1\t)(\n" out status)
  if(status EQUAL 1)
    continue()  # nothing to answer
  endif()
  if(NOT status EQUAL 0 OR NOT out MATCHES "^{\"n\":1,\"answer\":\"\\)\\(\",\"verdict\":\"wrong\",\"code\":\"\",\"hint\":\"\"}\n$")
    message(FATAL_ERROR "${name} --diagnose: a text that is no term, got (${status}):\n${out}")
  endif()
  expected_answer(${name} "${json}" answer)
  if(NOT answer STREQUAL "")
    diagnose(${name} "1\t${answer}\n" out status)
    if(NOT out MATCHES "\"verdict\":\"right\",\"code\":\"\"")
      message(FATAL_ERROR "${name} --diagnose: its own answer ${answer} is not right:\n${out}")
    endif()
  endif()
  math(EXPR diagnosed "${diagnosed} + 1")
endforeach()
if(diagnosed LESS 36)
  message(FATAL_ERROR "only ${diagnosed} generators answer --diagnose")
endif()

# A binomial without its middle term, built from the sampled task ‹(x + a)^2 =›.
execute_process(COMMAND "${SAMPLER}" --generator Binome1 --count 1 --seed 7 OUTPUT_VARIABLE json)
string(JSON task GET "${json}" Aufgabe)
string(REGEX MATCH "^\\(([a-z]) \\+ ([0-9]+)\\)" matched "${task}")
math(EXPR square "${CMAKE_MATCH_2} * ${CMAKE_MATCH_2}")
diagnose(Binome1 "1\t${CMAKE_MATCH_1}^2+${square}\n\n1\t${CMAKE_MATCH_1}^2-8\n" out status)
if(NOT out MATCHES "^{\"n\":1,\"answer\":\"[a-z]\\^2\\+[0-9]+\",\"verdict\":\"wrong\",\"code\":\"binom-mittelglied-fehlt\",\"hint\":\"Tipp: Beim Quadrieren eines Binoms fehlt das Mittelglied 2·a·b.\"}\n{\"n\":1,")
  message(FATAL_ERROR "Binome1 --diagnose of ${task} without the middle term:\n${out}")
endif()

# Lines that are not "N<TAB>answer" with N of a sampled item are refused (status 2), the
# others answered; a file that cannot be read and a generator without answers give status 1.
diagnose(Binome1 "0\tx\n2\tx\nx\n1\tb\tc\n1\tb\n" out status)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT status EQUAL 2 OR NOT count EQUAL 1)
  message(FATAL_ERROR "bad lines must be refused and the good one answered (${status}):\n${out}")
endif()
execute_process(COMMAND "${SAMPLER}" --generator Binome1 --diagnose "${WORK_DIR}/no/such/file"
                RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "an unreadable file must give status 1")
endif()
message(STATUS "${diagnosed} generators answer --diagnose")
