# The pseudo-language en@pseudo from the template, for the tests: every text wrapped in 【 】 with
# its letters accented (pseudo.awk), so that a text left in English stands out on a screen.
# Usage: cmake -DTEMPLATE=orvane.pot -DOUTPUT=orvane.mo -DSCRIPT=pseudo.awk -P make_pseudo.cmake
find_program(MSGEN msgen REQUIRED)
find_program(MSGFILTER msgfilter REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
find_program(AWK awk REQUIRED)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(english ${folder}/en.po)
set(pseudo ${folder}/en@pseudo.po)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

run(${MSGEN} --no-wrap -o ${english} ${TEMPLATE})
run(${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${MSGFILTER} --keep-header --no-wrap -i ${english}
    -o ${pseudo} ${AWK} -f ${SCRIPT})
file(READ ${pseudo} text)
string(REPLACE "nplurals=INTEGER; plural=EXPRESSION;" "nplurals=2; plural=(n != 1);" text
       "${text}")
string(REPLACE "\"Language: \\n\"" "\"Language: en@pseudo\\n\"" text "${text}")
file(WRITE ${pseudo} "${text}")
run(${MSGFMT} --check-format -o ${OUTPUT} ${pseudo})
file(REMOVE ${english} ${pseudo})
