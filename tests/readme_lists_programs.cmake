# The README's command line names every program of programs.tsv, and no other.
include("${SOURCE_DIR}/tools/deliverables.cmake")
suite_read_deliverables()
list(JOIN SUITE_PROGRAMS "|" expected)
file(READ "${SOURCE_DIR}/README.md" readme)
string(FIND "${readme}" "./run.sh [${expected}]" found)
if(found EQUAL -1)
    message(FATAL_ERROR "README.md does not show ./run.sh [${expected}]")
endif()
