#include "support/sandbox.h"
#include "viewer/templates/template.h"

#include <gmock/gmock.h>

namespace zek::sarvex {
namespace {

using orsel::ChannelType;
using test::sandbox;

/// Spells out the bytes of a file, independently of the archive.
class FileBytes {
public:
    template <typename... Values>
    FileBytes& operator()(Values... values)
    {
        (add(values), ...);
        return *this;
    }

    FileBytes& newClass(const char* name, std::uint16_t schema)
    {
        (*this)(std::uint16_t(0xFFFF), schema, std::uint16_t(qstrlen(name)));
        bytes += name;
        return *this;
    }

    QByteArray bytes;

private:
    void add(const char* text) { bytes += char(qstrlen(text)) + QByteArray(text); }
    void add(auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
};

std::uint16_t word(int value)
{
    return std::uint16_t(value);
}

/// One view with one graph of two traces, in the schemas of that generation of files: 0, 1 or 2.
QByteArray fileOf(int schema, int templateSchema)
{
    FileBytes file;
    file.newClass("Template", word(templateSchema))("Stored", 11, 12);
    if (templateSchema >= 3)
        file(1, 0x42, 0x800);
    if (templateSchema >= 1)
        file(word(1), "KDRV-1");

    file(word(1)).newClass("ViewInfo", word(schema));
    file("Tab", "Title", 2, 8, 1, 0.25, 0.5, -0.1, 0.6, 21, 22, word(0), 23, 24, 1);
    if (schema >= 1)
        file(word(2), -5.0, 5.0, word(0));
    if (schema >= 2)
        file(0x40010, 0x1000, 1, 150, 0, "Typed", word(1), 0x1000, 0, word(2), 0x10, 1, 0x40, 0);

    file(word(1)).newClass("GraphInfo", word(schema))("Graph", 31, 1, 1, 32, word(33));
    if (schema >= 1)
        file(1, -7.0, 9.0, 34.0, 0.125);
    if (schema >= 2)
        file(0x04, 35.0);

    file(word(2));
    for (const int number : {5, 6}) {
        // Classes and objects are counted together, which makes this class the seventh.
        number == 5 ? file.newClass("TraceInfo", word(schema)) : file(word(0x8007));
        file("Ia", number, 10, 41, 42, 43, 3, word(44), 45);
        if (schema >= 1)
            file(1);
        if (schema >= 2)
            file(0.002, 46.0, 0x008000);
    }
    return file.bytes;
}

std::unique_ptr<Template> read(const QByteArray& bytes)
{
    return Template::readFrom(sandbox().write("read.tpl", bytes));
}

TEST(TemplateFile, IsReadFieldByFieldAndWrittenBackByteForByte)
{
    const auto loaded = read(fileOf(2, 4));
    EXPECT_TRUE(loaded->isDefault);
    EXPECT_EQ(loaded->iedNames, QStringList{"KDRV-1"});
    const ViewInfo& view = loaded->views.at(0);
    EXPECT_EQ(view.canvasState, ViewKind::Overlay);
    EXPECT_EQ(view.viewKind, ValueScale::Secondary);
    EXPECT_EQ(std::tuple(view.markerX, view.markerO, view.xMin, view.xMax), std::tuple(0.25, 0.5, -0.1, 0.6));
    EXPECT_EQ(view.viewTitleOrder, (TitleOrder{{0x40, 0}, {0x10, 1}}));
    EXPECT_EQ(view.leftMargin, 150);
    const GraphInfo& graph = view.graphs.at(0);
    EXPECT_EQ(std::tuple(graph.yMin, graph.yMax, graph.xIntercept), std::tuple(-7.0, 9.0, 0.125));
    EXPECT_EQ(graph.meterFlags, MeterFlag::TrueRms);
    const TraceInfo& trace = graph.traces.at(1);
    EXPECT_EQ(std::tuple(trace.channelNumber, trace.recordIndex, trace.xOffset), std::tuple(6, 1, 0.002));
    EXPECT_EQ(trace.channelType, ChannelType::FaultSummation);

    loaded->writeTo(sandbox().path("written.tpl"));
    EXPECT_EQ(test::contentsOf(sandbox().path("written.tpl")), fileOf(2, 4));
}

TEST(TemplateFile, OlderSchemasKeepDefaultsAndNewerOnesReadAsTheCurrent)
{
    const auto oldest = read(fileOf(0, 0));
    EXPECT_TRUE(oldest->iedNames.isEmpty());
    EXPECT_EQ(oldest->views.at(0).graphs.at(0).yMax, 1.0);
    EXPECT_EQ(oldest->views[0].graphs[0].traces.at(1).channelNumber, 6);
    EXPECT_EQ(oldest->GetTemplateProductName(), "VORAN");

    const auto older = read(fileOf(1, 2));
    EXPECT_EQ(older->GetSchema(), 2);
    EXPECT_EQ(older->graphTitleOptions, 0x2C000u);
    EXPECT_TRUE(older->views.at(0).titleFromFields);
    EXPECT_EQ(older->views[0].graphs.at(0).yMax, 9.0);
    EXPECT_EQ(older->views[0].graphs[0].meterFlags, 0u);
    EXPECT_EQ(older->GetTemplateProductName(), "KDRV");

    EXPECT_EQ(read(fileOf(7, 9))->views.at(0).graphs.at(0).traces.at(1).lineColor, 0x008000u);
}

TEST(TemplateFile, DamagedFilesAreRefused)
{
    const QByteArray sound = fileOf(2, 4);
    for (qsizetype size = 0; size < sound.size(); ++size)
        EXPECT_ANY_THROW(read(sound.first(size))) << size;

    const auto header = [] { return FileBytes().newClass("Template", 0)("", 0, 0); };
    EXPECT_ANY_THROW(read(FileBytes()(word(0)).bytes)) << "a null object";
    EXPECT_ANY_THROW(read(header()(word(0xFFFF), 0x7FFFFFFF).bytes)) << "a count beyond the end";
    EXPECT_ANY_THROW(read(header()(word(1), word(2)).bytes)) << "a second reference";
    EXPECT_ANY_THROW(read(header()(word(1), word(0x8001), "", 0, 0, word(0)).bytes)) << "another class";
    EXPECT_TRUE(read(header()(word(1), word(0)).bytes)->views.empty()) << "a null entry is only dropped";
}

TEST(Template, KnowsItsDevicesAndItsDerivedChannels)
{
    Template tested;
    tested.iedNames = {"A", "a", "A"};
    EXPECT_TRUE(tested.IsSingleIED());
    tested.iedNames = {"A", "Bus", "A"};
    EXPECT_FALSE(tested.IsSingleIED());
    EXPECT_EQ(tested.FindIEDName("BUS"), "Bus");
    EXPECT_EQ(tested.GetTemplateProductName(), "");

    TraceInfo& trace = tested.views.emplace_back().graphs.emplace_back().traces.emplace_back();
    for (const int type : {3, 4, 13, 18, 10, 19, 41, 43, 44}) {
        trace.channelType = ChannelType(type);
        EXPECT_EQ(tested.UsesListedChannel(), type == 10 || type >= 19) << type;
    }
}

} // namespace
} // namespace zek::sarvex
