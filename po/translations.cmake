# The template of the translations, po/orvane.pot, made from every text a player reads: the texts
# the view's and the program's C++ sources mark (Translate, TranslateIn with its context,
# TranslatePlural and the messages' Counted with both forms, ORVANE_N_ in tables), the desktop entry's and the AppStream
# metadata's texts.
#   cmake -DSOURCE=DIR -DUPDATE=1 -P translations.cmake   writes the template anew and merges it
#                                                          into every language's .po file
#   cmake -DSOURCE=DIR -P translations.cmake              fails when the template is not current
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
set(po ${SOURCE}/po)
string(RANDOM LENGTH 12 suffix)
set(work $ENV{TMPDIR})
if(NOT work)
  set(work /tmp)
endif()
set(work ${work}/orvane-template-${suffix})
file(MAKE_DIRECTORY ${work})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status WORKING_DIRECTORY ${SOURCE})
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

# Each text names the files it is in, not their lines, so that the template changes only with the
# texts.
set(common --no-wrap --sort-output --add-location=file --package-name=Orvane --msgid-bugs-address=https://orvane.org/
           --copyright-holder=)
run(${XGETTEXT} ${common} -L Desktop -k -kGenericName -kComment -kKeywords
    -o ${work}/desktop.pot data/orvane.desktop.in)
run(${XGETTEXT} ${common} --its=/usr/share/gettext/its/metainfo.its -o ${work}/metainfo.pot
    data/orvane.metainfo.xml.in)
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/view/*.cpp ${SOURCE}/view/*.h
     ${SOURCE}/shell/*.cpp ${SOURCE}/shell/*.h)
list(SORT sources)
run(${XGETTEXT} ${common} -L C++ --from-code=UTF-8 -kTranslate -kTranslateIn:1c,2
    -kTranslatePlural:1,2 -kCounted:1,2 -kORVANE_N_ -o ${work}/code.pot ${sources})
run(${MSGCAT} --use-first --no-wrap --sort-output -o ${work}/orvane.pot ${work}/code.pot ${work}/desktop.pot
    ${work}/metainfo.pot)

# The creation date changes at every run: the template is compared without it.
function(without_date out file)
  file(READ ${file} text)
  string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(UPDATE)
  file(COPY_FILE ${work}/orvane.pot ${po}/orvane.pot)
  file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
  foreach(language IN LISTS languages)
    run(${MSGMERGE} --quiet --no-wrap --update --backup=none --no-fuzzy-matching
        ${po}/${language}.po ${po}/orvane.pot)
  endforeach()
else()
  without_date(made ${work}/orvane.pot)
  without_date(kept ${po}/orvane.pot)
  file(REMOVE_RECURSE ${work})
  if(NOT made STREQUAL kept)
    message(FATAL_ERROR "po/orvane.pot is not current: build the target translations-template")
  endif()
endif()
file(REMOVE_RECURSE ${work})
