# The sample database, the host's first start and the installed layout.
# (Included from tests/CMakeLists.txt after the subsystem folders' tests.)

if(TARGET tst_sample)
    target_compile_definitions(tst_sample PRIVATE OSTREL_SAMPLE_FILE="${OSTREL_SAMPLE_FILE}"
        OSTREL_MAKE_SAMPLE="$<TARGET_FILE:ostrel-make-sample>"
        OSTREL_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
    add_dependencies(tst_sample ostrel_sample)
endif()

if(TARGET tst_sample_consumers)
    target_compile_definitions(tst_sample_consumers PRIVATE
        OSTREL_SAMPLE_FILE="${OSTREL_SAMPLE_FILE}"
        OSTREL_MAKE_SAMPLE="$<TARGET_FILE:ostrel-make-sample>"
        OSTREL_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
    add_dependencies(tst_sample_consumers ostrel_sample ostrel-make-sample)
endif()

if(TARGET tst_sample_climate)
    target_compile_definitions(tst_sample_climate PRIVATE OSTREL_SAMPLE_FILE="${OSTREL_SAMPLE_FILE}")
    add_dependencies(tst_sample_climate ostrel_sample)
endif()

if(TARGET tst_firststart)
    target_sources(tst_firststart PRIVATE
        ${PROJECT_SOURCE_DIR}/host/FirstStart.cpp ${PROJECT_SOURCE_DIR}/host/FirstStart.h)
    target_include_directories(tst_firststart PRIVATE ${PROJECT_SOURCE_DIR}/host)
endif()

if(TARGET tst_install)
    target_compile_definitions(tst_install PRIVATE
        OSTREL_CMAKE_COMMAND="${CMAKE_COMMAND}"
        OSTREL_BUILD_DIR="${CMAKE_BINARY_DIR}"
        OSTREL_PROGRAM_DIR="${OSTREL_BIN_DIR}")
    # Everything the install puts in place is built with the test.
    add_dependencies(tst_install OstrelDatabase ostrel-host ostrel_sample)
    if(TARGET unitconv)
        add_dependencies(tst_install unitconv)
    endif()
endif()

if(TARGET tst_sample_kms)
    target_compile_definitions(tst_sample_kms PRIVATE OSTREL_SAMPLE_FILE="${OSTREL_SAMPLE_FILE}")
    add_dependencies(tst_sample_kms ostrel_sample)
endif()
