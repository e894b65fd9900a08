# Compiler, linker and output settings that every target shares, and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC -fno-semantic-interposition)
if(ZEK_WERROR)
    # gcc 12 guesses wrongly about the inside of std::optional.
    add_compile_options(-Werror -Wno-error=maybe-uninitialized)
endif()
add_link_options(LINKER:--no-undefined)
# What a package build installs is stripped as Debian strips its own binaries.
set(CMAKE_STRIP ${PROJECT_SOURCE_DIR}/packaging/strip-binary)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Qt Test defines a macro with each target's folder, which no shared precompiled header would match.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

# Four precompiled headers serve the whole tree: with or without Widgets, with or without GoogleTest.
function(zek_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    <algorithm> <array> <chrono> <cmath> <complex> <cstdint> <functional> <map> <memory> <numbers> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/printf.h>
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QMap> <QPointer> <QRect> <QStringList> <QTimer> <QVariant>)
set(widget_headers
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPainter> <QPushButton> <QTreeView>)
set(test_headers <gtest/gtest.h> <gmock/gmock.h>)

zek_precompiled_header(pch_core HEADERS ${core_headers} LINK Qt6::Core)
zek_precompiled_header(pch_widgets HEADERS ${core_headers} ${widget_headers} LINK Qt6::Widgets)
zek_precompiled_header(pch_core_tests HEADERS ${core_headers} ${test_headers} LINK Qt6::Core GTest::gmock)
zek_precompiled_header(pch_widgets_tests HEADERS ${core_headers} ${widget_headers} ${test_headers}
    LINK Qt6::Widgets Qt6::Test GTest::gmock)
