# Every listed generator prints the requested number of JSON lines for a seed, the same lines
# again for the same seed; an unknown generator is an error. With --diagnose, the generators of
# the answered exercises judge their own expected answers right without a code, a text that is
# no term wrong without one, and a binomial without its middle term, a main denominator twice
# the least and a quotient term not divided get their codes.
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

# The items answered in stages or lines name the stage before the answer.
function(staged name result)
  if(name MATCHES "^(AddSubUngleichU|TermDivU[23])")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A display text as typed: no blanks, no "·".
function(typed text result)
  string(REPLACE " " "" text "${text}")
  string(REPLACE "·" "" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The expected answer of the sampled item, as the learner types the fields (tab between them);
# for a staged item the stage first: the main denominator (stage 2), the first quotient term.
function(expected_answer name json answer)
  if(name MATCHES "^Ergaenzen")
    set(${answer} "" PARENT_SCOPE)  # the gaps: judged in the engine tests
    return()
  endif()
  if(name MATCHES "^AddSubUngleichU")
    string(JSON text GET "${json}" Ungleich HN)
    typed("${text}" text)
    set(${answer} "2\t${text}" PARENT_SCOPE)
    return()
  elseif(name MATCHES "^TermDivU[23]")
    string(JSON text GET "${json}" TermDiv Quotient 1)
    typed("${text}" text)
    set(${answer} "1\t${text}" PARENT_SCOPE)
    return()
  elseif(name MATCHES "^DefmengeU")
    string(JSON text GET "${json}" Loesung)
  elseif(name MATCHES "^(Einsetzen|AddSub|Polynom|Binome|Herausheben|KuerzenU|KgvU|MultDivU|TermDivU1)")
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
  staged(${name} is_staged)
  if(is_staged)
    set(stage "1\t")
    set(stage_json "\"stage\":1,")
  else()
    set(stage "")
    set(stage_json "")
  endif()
  diagnose(${name} "1\t${stage})(\n" out status)
  if(status EQUAL 1)
    continue()  # nothing to answer
  endif()
  if(NOT status EQUAL 0 OR NOT out MATCHES "^{\"n\":1,${stage_json}\"answer\":\"\\)\\(\",\"verdict\":\"wrong\",\"code\":\"\",\"hint\":\"\"}\n$")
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
if(diagnosed LESS 58)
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

# A main denominator twice the least one (stage 2), the first quotient term not divided.
execute_process(COMMAND "${SAMPLER}" --generator AddSubUngleichU2 --count 1 --seed 7
                OUTPUT_VARIABLE json)
string(JSON main GET "${json}" Ungleich HN)
typed("${main}" main)
diagnose(AddSubUngleichU2 "1\t2\t2(${main})\n1\t6\t1\n" out status)
if(NOT status EQUAL 2 OR NOT out MATCHES "^{\"n\":1,\"stage\":2,[^\n]*\"verdict\":\"wrong\",\"code\":\"kgv-nicht-kleinstes\",\"hint\":\"Tipp: Das ist ein gemeinsames Vielfaches")
  message(FATAL_ERROR "AddSubUngleichU2 --diagnose of twice the main denominator (${status}):\n${out}")
endif()
execute_process(COMMAND "${SAMPLER}" --generator TermDivU3 --count 1 --seed 7 OUTPUT_VARIABLE json)
string(JSON leading GET "${json}" TermDiv Dividend 1)
typed("${leading}" leading)
diagnose(TermDivU3 "1\t1\t${leading}\n" out status)
if(NOT out MATCHES "\"code\":\"division-falsches-glied\"")
  message(FATAL_ERROR "TermDivU3 --diagnose of ${leading} as the first quotient term:\n${out}")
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
