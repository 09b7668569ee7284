# The fuzz targets, one file per reader, shared by the fuzz build (libFuzzer) and the test build (the plain
# driver replaying the kept inputs of fuzz/regressions/<target>/).
set(ZIB_FUZZ_TARGETS studyDocumentFuzz scalePagesFuzz plannerFuzz helpTextFuzz helpStoreFuzz templateLibraryFuzz textFilesFuzz clipboardFuzz pictureFuzz updateAnswerFuzz socketMessageFuzz recoveryOfferFuzz)
# The targets whose input is a store file, mutated by value.
set(ZIB_FUZZ_STORE_TARGETS studyDocumentFuzz scalePagesFuzz plannerFuzz helpStoreFuzz templateLibraryFuzz)
set(ZIB_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

# What the targets share: the program started as its main starts it.
function(zib_fuzz_program_library name)
  add_library(${name} STATIC ${ZIB_FUZZ_DIR}/fuzzProgram.cpp)
  target_link_libraries(${name} PUBLIC zib)
  target_compile_definitions(${name} PRIVATE ZIB_FACELIB="${ZIB_FACELIB}" ZIB_DATA_BUILT="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} faceLib helpTexts)
endfunction()
