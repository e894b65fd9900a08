#include "toolkit/base/streams/y_file_reader.h"
#include "toolkit/base/streams/y_file_writer.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_file.h"
#include "toolkit/base/y_properties.h"
#include "toolkit/base/y_registry.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek {
namespace {

class ToolkitFilesTest : public testing::Test {
protected:
    YFile fileWith(const QString& text, const QString& name = "input.txt")
    {
        const YFile file(test::sandbox().path(name));
        YFileWriter(file) << text;
        return file;
    }

    static QString errorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const YException& error) {
            return error.GetErrorMessage();
        }
        return {};
    }
};

TEST_F(ToolkitFilesTest, RelativePathsLeadBackToTheSameFile)
{
    const YFile document("/data/views/a.tpl");
    const std::pair<QString, QString> cases[] = {
        {"/data/views/r.dat", "r.dat"},
        {"/data/Süd/r.dat", "../Süd/r.dat"},
        {"/r.dat", "../../r.dat"},
        {"C:\\data\\r.dat", "C:\\data\\r.dat"},
    };
    for (const auto& [absolute, relative] : cases) {
        EXPECT_EQ(document.toRelative(absolute), relative);
        EXPECT_EQ(document.toAbsolute(relative), absolute);
    }
}

TEST_F(ToolkitFilesTest, NothingIsReplacedUnasked)
{
    YFile first = fileWith("1", "first.DAT");
    const YFile second = fileWith("22", "second.dat");
    EXPECT_FALSE(first.renameTo(second));
    EXPECT_EQ(second.length(), 2);
    EXPECT_FALSE(YFile(test::sandbox().path()).mkdirs());
    EXPECT_FALSE(YFile(test::sandbox().path()).remove());
    EXPECT_TRUE(YFile(test::sandbox().path("a/b")).mkdirs());
    EXPECT_EQ(YFile(test::sandbox().path()).list("*.dat"), (QStringList{"first.DAT", "second.dat"}));
    EXPECT_TRUE(first.list().isEmpty());
}

TEST_F(ToolkitFilesTest, TokensComeBackAsWritten)
{
    const YFile file(test::sandbox().path("tokens.txt"));
    const QString text = "say \"45°\" \\\nand go";
    {
        YFileWriter writer(file);
        writer.put(text);
        writer << " aaab " << 2.5 << " at 10 ,20";
    }

    YFileReader reader(file);
    QString loaded;
    double number = 0;
    QPoint point;
    reader >> loaded;
    reader.seek("aab");
    reader >> number >> " at" >> point;
    EXPECT_EQ(loaded, text);
    EXPECT_EQ(number, 2.5);
    EXPECT_EQ(point, QPoint(10, 20));
}

TEST_F(ToolkitFilesTest, FailuresAreThrown)
{
    QPoint point;
    QString text;
    EXPECT_EQ(errorOf([&] { YFileReader(fileWith("10;20")) >> point; }), "Reader Error:\nExpecting ' ,', found ';'");
    EXPECT_EQ(errorOf([&] { YFileReader(fileWith("\"open")) >> text; }),
              "Reader Error:\nExpecting '\"', encountered end of stream");
    EXPECT_EQ(errorOf([] { YFileInputStream stream(YFile("/no/such")); }),
              "Input Stream Error:\nFile '/no/such' does not exist");

    YFileWriter full(YFile("/dev/full"));
    full.writeLine("lost");
    EXPECT_EQ(errorOf([&] { full.close(); }), "File Writer Error:\nUnable to write file '/dev/full'");
}

TEST_F(ToolkitFilesTest, PropertiesKeepTheirTextForm)
{
    YFileReader reader(fileWith("#abc\r\nkey = a = b\n\nvalue=x // comment\nKEY=again\nbare"));
    YProperties properties(reader);
    EXPECT_EQ(properties.getProperty("Key"), "a");
    properties.addProperty("VALUE", "y");
    properties.setProperty("absent", "z");

    const YFile output(test::sandbox().path("output.txt"));
    YFileWriter writer(output);
    properties.write(writer);
    writer.close();
    EXPECT_EQ(YFileInputStream(output).device().readAll(), "##abc\nkey=a\nvalue=y\nKEY=again\nbare=\n");
}

TEST(YRegistryTest, DottedNamesAddressSubkeys)
{
    const YRegistry registry(YRegistry::CurrentUser, "ZEK", "Example");
    registry.setProperty("display.colors.background", "white");
    EXPECT_FALSE(registry.exists());

    const QString longPath(1000, 'p');
    registry.addProperty("display.colors.background", longPath);
    registry.setProperty("top", "1");
    EXPECT_EQ(registry.getProperty("display.colors.background"), longPath);
    EXPECT_EQ(registry.getProperty("top"), "1");
    EXPECT_EQ(registry.enumSubKeys(), QStringList{"display"});
}

} // namespace
} // namespace zek
