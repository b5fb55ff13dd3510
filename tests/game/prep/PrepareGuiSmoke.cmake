# Runs the preparation tool's window headless on a small picture: a script edits the palette through
# the fields and presses the tool's keys; with --no-save-on-exit the numbers file stays as it was,
# without it the close writes the labels back as the numbers command wrote them.
include(${CMAKE_CURRENT_LIST_DIR}/PrepareSmokeCommon.cmake)

# numbers --no-save-on-exit places the labels and writes no numbers file.
run(0 numbers --no-save-on-exit)
if(EXISTS ${numbers})
  message(FATAL_ERROR "numbers --no-save-on-exit wrote ${numbers}")
endif()
run(0 numbers)
file(READ ${numbers} written)
file(READ ${palette} colours)

# The same labels in another layout: only a save rewrites it.
string(REPLACE "{\"data\":[" "{ \"data\" : [ " relaid "${written}")
file(WRITE ${numbers} "${relaid}")

# Keys that change only the view, then the close.
file(WRITE ${OUT}/look.txt "frames 3\nkey r\nkey f\nkey w\nkey plus 0.2\nkey 0\nframes 2\nscreenshot ${OUT}/gui.png\nquit\n")
run(0 gui --headless --script ${OUT}/look.txt --no-save-on-exit)
file(READ ${numbers} after)
if(NOT after STREQUAL relaid)
  message(FATAL_ERROR "gui --no-save-on-exit changed the numbers file:\n${after}")
endif()
file(READ ${palette} same)
if(NOT same STREQUAL colours)
  message(FATAL_ERROR "gui --no-save-on-exit changed the palette file:\n${same}")
endif()
if(NOT EXISTS ${OUT}/gui.png)
  message(FATAL_ERROR "the script's screenshot is missing")
endif()

run(0 gui --headless --script ${OUT}/look.txt)
file(READ ${numbers} saved)
if(NOT saved STREQUAL written)
  message(FATAL_ERROR "the close did not write the labels back unchanged:\n${written}\n${saved}")
endif()

# The fields: palette number 1 moves to 3 (the 1024x768 frame puts the row 63 px above the bottom).
file(WRITE ${OUT}/edit.txt "frames 3\ntap 59 705\ntype 1\ntap 157 705\ntype 3\ntap 264 705\nuntil-log \"Moved number 1 to 3\" 2\nquit\n")
run(0 gui --headless --script ${OUT}/edit.txt --no-save-on-exit)
file(READ ${palette} moved)
if(NOT moved STREQUAL [[{"colors":[{"id":1,"isBlack":false},{"id":2,"isBlack":false},{"id":0,"isBlack":false}]}]])
  message(FATAL_ERROR "unexpected palette after the move: ${moved}")
endif()

# --ppu sets the importer's scale: the 400 x 200 picture is 8 x 4 world units at 50.
if(NOT err MATCHES "Picture size = \\(4\\.0+, 2\\.0+\\)")
  message(FATAL_ERROR "the default scale is not the game's 100:\n${err}")
endif()
run(0 gui --headless --script ${OUT}/look.txt --no-save-on-exit --ppu 50)
if(NOT err MATCHES "Picture size = \\(8\\.0+, 4\\.0+\\)")
  message(FATAL_ERROR "--ppu 50 did not scale the picture:\n${err}")
endif()
run(1 numbers --ppu 0)
run(1 numbers --ppu x)

# A script step that fails ends the run with status 1; a script that cannot be read is bad input.
file(WRITE ${OUT}/fail.txt "until-log \"never logged\" 0.1\n")
run(1 gui --headless --script ${OUT}/fail.txt --no-save-on-exit)
run(2 gui --headless --script ${OUT}/missing.txt)
run(1 gui --headless)
run(1 numbers --script ${OUT}/look.txt)

# preview --with-numbers draws the labels the window shows; without it the preview has none.
run(0 preview --collection "3 Test" --preview-out ${OUT}/plain.png --no-save-on-exit)
run(0 preview --collection "3 Test" --preview-out ${OUT}/numbered.png --with-numbers --no-save-on-exit)
file(SHA256 ${OUT}/plain.png plain)
file(SHA256 ${OUT}/numbered.png numbered)
if(plain STREQUAL numbered)
  message(FATAL_ERROR "preview --with-numbers shows no labels")
endif()

# With a collection and a catalogue file, the close also writes the picture's entry.
run(0 gui --headless --script ${OUT}/look.txt --collection "3 Test" --items-file ${OUT}/catalogue --no-save-on-exit)
if(EXISTS ${OUT}/catalogue.xml)
  message(FATAL_ERROR "gui --no-save-on-exit wrote the catalogue entry")
endif()
run(0 gui --headless --script ${OUT}/look.txt --collection "3 Test" --items-file ${OUT}/catalogue)
file(READ ${OUT}/catalogue.xml catalogue)
if(NOT catalogue MATCHES "name=\"${name}\"" OR NOT catalogue MATCHES "category=\"3\"")
  message(FATAL_ERROR "the close did not write the catalogue entry:\n${catalogue}")
endif()
