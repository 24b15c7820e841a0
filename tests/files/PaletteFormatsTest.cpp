// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Palette files of every kind: the palettes that GIMP, Inkscape and LibreOffice
// ship (taken out of Debian's packages by scripts/install-deps.sh), against
// their own text read here; .ase and .kpl files put together here from the
// formats' published descriptions; and files that lie.
#include "ColourText.h"
#include "PaletteFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace tintara;

namespace {

// Reads and writes palettes in six formats and compares the results with expectations reached by
// another way: regular expressions over shipped palettes, bytes laid out here by hand, and round
// trips. Small builders put together the blocks of a swatch file or a zip archive, and can give a
// length or count that is untrue. Files that must be refused go through one helper, which catches
// the error and returns its problem, so that kind, line, byte and count can be compared. The last
// tests go through real files and check the whole message. The shipped palettes are found in a
// folder fixed at compile time, and the tests that use them fail without it.
const QString ReferenceFolder = QStringLiteral(TINTARA_TEST_PALETTES);

// An EXPECT and not an ASSERT, since an ASSERT cannot be used in a function that returns a value.
// A file that does not open is noted as a failure, and an empty array comes back.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The reference palettes of one program; a missing folder fails the test.
QStringList referencePalettes(const QString& program, const QString& pattern)
{
    // A missing folder is noted here and gives an empty list; the callers then stop at their check
    // of how many palettes there are.
    const QDir folder(ReferenceFolder + QLatin1Char('/') + program);
    EXPECT_TRUE(folder.exists()) << folder.path().toStdString()
                                 << " is missing: scripts/install-deps.sh puts the reference palettes there";
    QStringList paths;
    // Sorted by name, so the palettes are read in the same order on each run.
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// Gives the problem that a refused file is refused with. If the bytes are read after all, the
// failure is noted and a default problem returned.
PaletteProblem problemOf(PaletteFormat format, const QByteArray& bytes)
{
    try {
        const PaletteContents palette = parsePalette(format, bytes);
        ADD_FAILURE() << "read as a palette of " << palette.entries.size() << " entries";
    } catch (const PaletteReadError& e) {
        return e.problem();
    }
    // An expected problem can equal this default, as for a GIMP palette with a wrong first line,
    // so it is the failure noted above that counts and not the comparison of the caller.
    return {};
}

// Like the helper above but for a file on disk, and for the text the user gets. It catches the
// wider error type, since not each refusal of a file comes from its contents.
std::string readFailure(const QString& path)
{
    try {
        readPalette(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    ADD_FAILURE() << path.toStdString() << " was read";
    return {};
}

// Comparing the digits makes a failed check print both colours in a readable form, where the bare
// values would print as numbers.
std::string hexOf(Colour colour)
{
    return hexText(colour);
}

// --- the published binary layout of .ase, big-endian -------------------------------------

struct BigEndian {
    // Grows with each call. The writers return the object itself, so a layout can be written as
    // one chain that ends by taking these bytes.
    QByteArray bytes;
    BigEndian& u16(std::uint16_t v)
    {
        // The high byte goes first: 0x1234 becomes 12 34.
        bytes += char(v >> 8);
        bytes += char(v & 0xFF);
        return *this;
    }
    // Two halves with the upper one first, so the bytes of 0x00010002 are 00 01 00 02.
    BigEndian& u32(std::uint32_t v) { return u16(std::uint16_t(v >> 16)).u16(std::uint16_t(v & 0xFFFF)); }
    // Writes the bits of the float unchanged: 1.0 becomes 3F 80 00 00. A conversion to an integer
    // would write its value instead.
    BigEndian& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
    BigEndian& raw(const QByteArray& b)
    {
        bytes += b;
        return *this;
    }
    // A name: its length in UTF-16 code units with the terminating 0, then the units.
    BigEndian& name(const std::u16string& text)
    {
        // Counts code units, so a character outside the basic plane counts as two. "Red" is
        // written as 4, three units and a 0, ten bytes in all.
        u16(std::uint16_t(text.size() + 1));
        for (const char16_t c : text)
            u16(c);
        return u16(0);
    }
};

// Twelve bytes: the signature, version 1.0 and the number of blocks. The number is taken as given,
// so a test can announce more or fewer blocks than follow.
QByteArray aseHeader(std::uint32_t blocks)
{
    return BigEndian().raw("ASEF").u16(1).u16(0).u32(blocks).bytes;
}

// The length counts the body alone, without the six bytes of type and length before it. The body
// of the first block therefore starts at byte 12 + 6 = 18.
QByteArray aseBlock(std::uint16_t type, const QByteArray& body)
{
    return BigEndian().u16(type).u32(std::uint32_t(body.size())).raw(body).bytes;
}

// The order is name, model, values, type. Exactly four characters of the model are copied, so
// short models have to be padded, as in "RGB ". The number of values is not checked against the
// model.
QByteArray aseColour(const std::u16string& name, const char* model, std::vector<float> values, std::uint16_t type = 2)
{
    BigEndian body;
    body.name(name).raw(QByteArray(model, 4));
    for (const float v : values)
        body.f32(v);
    return aseBlock(0x0001, body.u16(type).bytes);
}

// --- zip archives made with libzip here, and the headers' sizes rewritten --------------------

struct Member {
    std::string name;
    QByteArray data;
};

// Builds the archive in memory. The members have to live until the archive is closed, because
// libzip is handed pointers to their bytes and reads them only then.
QByteArray zipOf(const std::vector<Member>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer owned by libzip, which grows as the archive is written into it.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // The open archive owns the buffer and frees it on closing. This extra reference keeps it
    // alive so the finished bytes can be read afterwards.
    zip_source_keep(buffer);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        // The last argument tells libzip not to free the data, which belongs to the member.
        zip_source_t* data = zip_source_buffer(archive, m.data.constData(), zip_uint64_t(m.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, m.name.c_str(), data, 0);
        EXPECT_GE(index, 0);
        // A mimetype that comes first is stored without compression, so that its text can be read
        // at a fixed place in the archive. In any other position it is packed like the rest.
        if (i == 0 && m.name == "mimetype")
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The archive is written here, not when the members are added. Reading the buffer any earlier
    // would give no members.
    EXPECT_EQ(zip_close(archive), 0);
    zip_source_open(buffer);
    // The size is found by seeking to the end and asking for the position; the second seek goes
    // back so that the read starts at the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray bytes(size, '\0');
    zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    // Gives back the reference taken before closing, which frees the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// The uncompressed size that the local header and the central directory give the member.
void claimSize(QByteArray& zip, const std::string& name, std::uint32_t size)
{
    // Finds the header of the named member by its signature and overwrites four bytes in it. The
    // positions count from the start of the signature, and the two kinds of header differ in them.
    const auto patch = [&](const char* signature, int nameLengthAt, int nameAt, int sizeAt) {
        int found = 0;
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
            const auto byteAt = [&](qsizetype i) { return std::uint32_t(std::uint8_t(zip[at + i])); };
            // Two bytes with the low one first: 0C 00 is 12, the length of "colorset.xml". The
            // shift binds more tightly than the or.
            const std::uint32_t nameLength = byteAt(nameLengthAt) | byteAt(nameLengthAt + 1) << 8;
            // Other members have headers with the same signature, so the name decides which one is
            // changed.
            if (zip.mid(at + nameAt, nameLength).toStdString() != name)
                continue;
            for (int i = 0; i < 4; ++i) // little-endian
                zip[at + sizeAt + i] = char((size >> (8 * i)) & 0xFF);
            ++found;
        }
        // Exactly one header of each kind must match. This catches a misspelt member and also a
        // signature that turns up by chance with the same name behind it.
        EXPECT_EQ(found, 1) << signature;
    };
    // In a local header the name's length is at 26, the name at 30 and the unpacked size at 22.
    patch("PK\x03\x04", 26, 30, 22);
    // In the central directory the same fields are at 28, 46 and 24. Both places get the same
    // number, so they agree with each other and only the data disagrees with them.
    patch("PK\x01\x02", 28, 46, 24);
}

const QByteArray KritaMime = "application/x-krita-palette";
const QByteArray EmptyProfiles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n";

// The mimetype has to be the first member, since it is stored unpacked only there.
QByteArray kritaArchive(const QByteArray& colourSet)
{
    return zipOf({{"mimetype", KritaMime}, {"colorset.xml", colourSet}, {"profiles.xml", EmptyProfiles}});
}

QByteArray kritaColourSet(const QByteArray& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE ColorSet>\n"
           "<ColorSet version=\"2.0\" name=\"Test\" comment=\"\" columns=\"16\" rows=\"1\" readonly=\"false\">\n" +
           entries + "</ColorSet>\n";
}

// --- a palette of every 8-bit value in each channel, with names that test each format ------

PaletteContents everyValue()
{
    PaletteContents palette;
    palette.name = "Grüne Töne 🎨";
    // The names test escaping, characters outside the basic plane and quotes. A number is appended
    // to each, so the space at the end never ends a name, where a format might trim it.
    const std::string names[] = {"", "Grün ", "Astral 𝄞🎨 ", "a & b <c> \"d\" 'e' ", "Sky Blue "};
    for (int v = 0; v < 256; ++v) {
        const std::string& name = names[v % 5];
        // Red runs up, green runs down, and blue jumps about: 97 is odd, so its multiples reach
        // each of the 256 values once. Entry 2 is (2, 253, 207) and entry 3 is (3, 252, 48). One
        // entry in five has no name, the others have a name of their own, such as "Grün 1" and
        // "Grün 6".
        palette.entries.push_back(
            {makeColour(v, 255 - v, (v * 97 + 13) % 256), name.empty() ? name : name + std::to_string(v)});
    }
    return palette;
}

} // namespace

// --- which format, by name ------------------------------------------------------------------

TEST(PaletteFormatOf, GoesByTheExtensionInAnyCase)
{
    // The text after the last dot decides: "my.palette.gpl" is a GIMP palette while
    // "palette.gpl.bak" is none. A name without a dot has no extension, even if it is "gpl".
    const struct {
        const char* name;
        std::optional<PaletteFormat> format;
    } cases[] = {
        {"/home/a/Sunset.gpl", PaletteFormat::Gimp},     {"Sunset.GPL", PaletteFormat::Gimp},
        {"brand.ase", PaletteFormat::Ase},              {"brand.AsE", PaletteFormat::Ase},
        {"paint.kpl", PaletteFormat::Krita},            {"office.soc", PaletteFormat::LibreOffice},
        {"site.css", PaletteFormat::CssProperties},     {"sunset.hex", PaletteFormat::HexList},
        {"colours.TXT", PaletteFormat::HexList},        {"my.palette.gpl", PaletteFormat::Gimp},
        {"picture.png", std::nullopt},                  {"gpl", std::nullopt},
        {"palette.gpl.bak", std::nullopt},              {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paletteFormatOf(QString::fromUtf8(c.name)), c.format) << c.name;
}

// --- palettes that other programs ship ---------------------------------------------------------

// Each GIMP and Inkscape palette, against its lines read here: "R G B name".
TEST(ReferencePalettes, GimpAndInkscapePalettesReadAsTheirLinesSay)
{
    // Three numbers and then perhaps a name. The name is matched lazily, so spaces at the end of
    // the line are left out of it. Lines such as "Name:" or a comment do not start with a number
    // and do not match.
    const QRegularExpression entryLine(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)(?:\\s+(.*?))?\\s*$"));
    // With the multiline option the anchors match at each line, so the name is found wherever it
    // stands in the header.
    const QRegularExpression nameLine(QStringLiteral("^Name:\\s*(.*?)\\s*$"), QRegularExpression::MultilineOption);
    for (const QString& program : {QStringLiteral("gimp"), QStringLiteral("inkscape")}) {
        const QStringList paths = referencePalettes(program, QStringLiteral("*.gpl"));
        // Without a least number an empty folder would let the loop run over nothing and the test
        // pass.
        ASSERT_GE(paths.size(), 20) << program.toStdString();
        for (const QString& path : paths) {
            // Adds the path to each failure below, since the same checks run for many files.
            SCOPED_TRACE(path.toStdString());
            const QString text = QString::fromUtf8(contentsOf(path));
            std::vector<PaletteEntry> expected;
            // Drops the first line, which is the signature of the format and no entry.
            for (const QString& line : text.split(QLatin1Char('\n')).mid(1)) {
                const QRegularExpressionMatch m = entryLine.match(line);
                if (!m.hasMatch())
                    continue;
                const Colour colour = makeColour(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
                std::string name = m.captured(4).toStdString();
                // GIMP names an entry it was given no name for "Untitled" or by its number
                if (name == "Untitled" || QString::fromStdString(name).compare(
                                              QString::fromStdString(hexOf(colour)), Qt::CaseInsensitive) == 0)
                    name.clear();
                expected.push_back({colour, name});
            }
            // Stops if the expression above matched nothing, as two empty lists would compare
            // equal.
            ASSERT_FALSE(expected.empty());
            const PaletteContents palette = readPalette(path);
            EXPECT_EQ(palette.entries, expected);
            const QRegularExpressionMatch name = nameLine.match(text);
            // A palette without a name line is called after its file, without folder and
            // extension.
            EXPECT_EQ(palette.name, name.hasMatch() ? name.captured(1).toStdString()
                                                    : QFileInfo(path).completeBaseName().toStdString());
            // These palettes hold RGB values, so no colour had to be converted from another model.
            EXPECT_EQ(palette.converted, 0);
        }
    }
}

// Each LibreOffice colour table, against its <draw:color> elements read here.
TEST(ReferencePalettes, LibreOfficeTablesReadAsTheirElementsSay)
{
    // Expects the name before the colour, as the shipped tables write them. An element written
    // otherwise would be missing from the expected list and fail the comparison, not slip through.
    const QRegularExpression element(
        QStringLiteral("<draw:color\\s+draw:name=\"([^\"]*)\"\\s+draw:color=\"#([0-9a-fA-F]{6})\"\\s*/>"));
    const QStringList paths = referencePalettes(QStringLiteral("libreoffice"), QStringLiteral("*.soc"));
    ASSERT_GE(paths.size(), 5);
    int odf = 0;
    int openOffice = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString text = QString::fromUtf8(contentsOf(path));
        // Counts the tables of each namespace, so the test can make sure at its end that both
        // kinds were among the files.
        odf += text.contains(QLatin1String("<ooo:color-table")) ? 1 : 0;
        openOffice += text.contains(QLatin1String("xmlns:office=\"http://openoffice.org/2000/office\"")) ? 1 : 0;
        std::vector<PaletteEntry> expected;
        for (const QRegularExpressionMatch& m : element.globalMatch(text)) {
            QString name = m.captured(1);
            // The ampersand is replaced last. Done first, "&amp;lt;" would turn into "&lt;" and
            // then into "<", although it stands for the text "&lt;".
            name.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            const unsigned value = m.captured(2).toUInt(nullptr, 16);
            // The parts are shifted but not masked, so 0x123456 hands over 0x12, 0x1234 and
            // 0x123456. It counts on makeColour keeping the low eight bits of each.
            expected.push_back({makeColour(int(value >> 16), int(value >> 8), int(value)), name.toStdString()});
        }
        ASSERT_FALSE(expected.empty());
        const PaletteContents palette = readPalette(path);
        EXPECT_EQ(palette.entries, expected);
        // The name has to come from the file here, since nothing in these tables is read as one.
        EXPECT_EQ(palette.name, QFileInfo(path).completeBaseName().toStdString());
    }
    // Both generations of namespaces were read.
    EXPECT_GT(odf, 0);
    EXPECT_GT(openOffice, 0);
}

// What we write LibreOffice reads: the same root and namespaces as its own tables.
TEST(ReferencePalettes, ColourTablesAreWrittenWithLibreOfficesNamespaces)
{
    // Returns the name of the root with its prefix, and the namespaces it declares. These are
    // sorted, because the order of the declarations has no meaning in XML.
    const auto rootOf = [](const QByteArray& bytes) {
        QXmlStreamReader xml(bytes);
        EXPECT_TRUE(xml.readNextStartElement());
        QStringList declarations;
        for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations())
            declarations << d.prefix().toString() + QLatin1Char('=') + d.namespaceUri().toString();
        declarations.sort();
        return std::make_pair(xml.qualifiedName().toString(), declarations);
    };
    const auto reference = rootOf(contentsOf(ReferenceFolder + QStringLiteral("/libreoffice/libreoffice.soc")));
    // A palette of one colour is enough, since just the root is compared with the shipped table.
    // The empty name and the 0 are the palette's name and its count of converted colours.
    const QByteArray written = paletteBytes(PaletteFormat::LibreOffice, {"", {{colours::navy, "Navy"}}, 0});
    EXPECT_EQ(rootOf(written), reference);
    // The exact text is checked as well: navy is (0, 0, 128), written #000080.
    EXPECT_TRUE(written.contains("<draw:color draw:name=\"Navy\" draw:color=\"#000080\"/>")) << written.toStdString();
}

// --- round trips --------------------------------------------------------------------------------

// Every format keeps every 8-bit value of every channel; names and the
// palette's name as far as the format holds them.
TEST(PaletteRoundTrip, EveryEightBitValueAndEveryNameTheFormatHolds)
{
    // How much of the names comes back: all of them; the entries' names but not the palette's;
    // names turned into CSS properties; or none.
    enum Names { Exact, ExactWithoutPaletteName, AsCssProperties, None };
    const struct {
        PaletteFormat format;
        Names names;
    } cases[] = {
        {PaletteFormat::Gimp, Exact},
        {PaletteFormat::Ase, Exact},
        {PaletteFormat::Krita, Exact},
        {PaletteFormat::LibreOffice, ExactWithoutPaletteName},
        {PaletteFormat::CssProperties, AsCssProperties},
        {PaletteFormat::HexList, None},
    };
    const PaletteContents written = everyValue();
    for (const auto& c : cases) {
        // An enumeration has no readable form in a failure message, so its number is shown.
        SCOPED_TRACE(int(c.format));
        // Parsed from bytes and not from a file, so there is no file name to stand in for a
        // palette name that the format does not hold.
        const PaletteContents read = parsePalette(c.format, paletteBytes(c.format, written));
        ASSERT_EQ(read.entries.size(), written.entries.size());
        // The names are worked out for the whole list at once, because a repeated name gets a
        // number that depends on the entries before it.
        const std::vector<std::string> cssNames = cssPropertyNames(written.entries);
        for (std::size_t i = 0; i < read.entries.size(); ++i) {
            // Colours are compared for each format, whatever becomes of the names, and as digits
            // so that a difference can be read.
            EXPECT_EQ(hexOf(read.entries[i].colour), hexOf(written.entries[i].colour)) << i;
            const std::string expected = c.names == AsCssProperties ? cssNames[i]
                                         : c.names == None          ? std::string()
                                                                    : written.entries[i].name;
            EXPECT_EQ(read.entries[i].name, expected) << i;
        }
        // Only the formats marked as exact hold the palette's name; the others give back an empty
        // one.
        EXPECT_EQ(read.name, c.names == Exact ? written.name : std::string());
        EXPECT_EQ(read.converted, 0);
    }
}

// The palettes other programs ship, through every format and back.
TEST(PaletteRoundTrip, ReferencePalettesThroughEveryFormat)
{
    QStringList paths = referencePalettes(QStringLiteral("gimp"), QStringLiteral("*.gpl"));
    paths << referencePalettes(QStringLiteral("libreoffice"), QStringLiteral("*.soc"));
    // At least 20 from GIMP and 5 from LibreOffice, the same least numbers as in the tests above.
    ASSERT_GE(paths.size(), 25);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const PaletteContents original = readPalette(path);
        // The two text formats are left out: CSS changes names and the hex list drops them, so the
        // entries could not be equal.
        for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Ase, PaletteFormat::Krita,
                                           PaletteFormat::LibreOffice}) {
            const PaletteContents read = parsePalette(format, paletteBytes(format, original));
            EXPECT_EQ(read.entries, original.entries) << int(format);
        }
    }
}

TEST(PaletteRoundTrip, FilesOfEachExtensionAreWrittenWholeAndReadBack)
{
    // The folder and the files in it are deleted when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PaletteContents unnamed = everyValue();
    // Without a name of its own the palette takes that of its file, which is what the checks below
    // look for.
    unnamed.name.clear();
    for (const char* name : {"Sunset.gpl", "Sunset.ASE", "Sunset.kpl"}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        // The format follows from the extension in any case, so "Sunset.ASE" is written as a
        // swatch file.
        writePalette(path, unnamed);
        const PaletteContents read = readPalette(path);
        EXPECT_EQ(read.entries, unnamed.entries) << name;
        EXPECT_EQ(read.name, "Sunset") << name; // named after the file, as GIMP names its palettes
    }
    // Looks into the file itself: reading it back would give "Sunset" even if the name had not
    // been written.
    EXPECT_TRUE(contentsOf(folder.filePath(QStringLiteral("Sunset.gpl"))).contains("\nName: Sunset\n"));
    // An extension that no format has is refused before the file is created, so no empty file is
    // left behind.
    EXPECT_THROW(writePalette(folder.filePath(QStringLiteral("Sunset.png")), unnamed), std::runtime_error);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Sunset.png"))));
}

// --- Adobe Swatch Exchange ----------------------------------------------------------------------

// A file laid out byte by byte as the format's description has it: a group,
// each colour model, data of the writer's own after a colour, a name of
// astral characters and an entry without a name.
TEST(AdobeSwatchExchange, ReadsEachColourModelOfAFileMadeByHand)
{
    // Nine blocks: the start of the group, five colours, its end and two colours outside it. The
    // grey has four more bytes after its type, which the reader gets past by the length of the
    // block. The last colour has a name of length 0, without even the closing 0.
    const QByteArray file =
        aseHeader(9) + aseBlock(0xC001, BigEndian().name(u"Brand").bytes) +
        aseColour(u"Red", "RGB ", {1.0f, 0.0f, 0.0f}, 0) +
        aseColour(u"Ink", "CMYK", {0.2f, 0.4f, 0.6f, 0.2f}, 1) +
        // sRGB red and the sRGB grey 128 in CIE L*a*b* relative to D50, L* stored from 0 to 1
        aseColour(u"Lab red", "LAB ", {0.542917f, 80.8125f, 69.8851f}) +
        aseColour(u"Lab grey", "LAB ", {0.535850f, 0.0f, 0.0f}) +
        aseBlock(0x0001, BigEndian().name(u"Grey").raw("Gray").f32(0.25f).u16(2).u32(0xDEADBEEF).bytes) +
        aseBlock(0xC002, {}) + aseColour(u"Caf\u00e9 \xD83C\xDFA8", "RGB ", {0.0f, 128 / 255.0f, 1.0f}) +
        aseBlock(0x0001, BigEndian().u16(0).raw("RGB ").f32(0.0f).f32(0.0f).f32(1.0f).u16(2).bytes);
    const PaletteContents palette = parsePalette(PaletteFormat::Ase, file);
    // The name of the group becomes the name of the palette.
    EXPECT_EQ(palette.name, "Brand");
    // Seven colours out of nine blocks, as the start and the end of the group are no entries. The
    // size is settled before the entries are read by index.
    ASSERT_EQ(palette.entries.size(), 7u);
    const std::vector<std::string> names = {"Red", "Ink", "Lab red", "Lab grey", "Grey", "Café 🎨", ""};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(palette.entries[i].name, names[i]);
    EXPECT_EQ(palette.entries[0].colour, colours::red);
    // (1 - c)(1 - k) of 255: 163.2, 122.4, 81.6
    EXPECT_EQ(hexOf(palette.entries[1].colour), hexOf(makeColour(163, 122, 82)));
    // One step in each channel is allowed, because the L*a*b* values above are rounded and pass
    // through a conversion.
    for (const auto& [index, expected] : {std::pair{2, colours::red}, std::pair{3, makeColour(128, 128, 128)}}) {
        const Colour c = palette.entries[std::size_t(index)].colour;
        EXPECT_NEAR(redOf(c), redOf(expected), 1) << hexOf(c);
        EXPECT_NEAR(greenOf(c), greenOf(expected), 1) << hexOf(c);
        EXPECT_NEAR(blueOf(c), blueOf(expected), 1) << hexOf(c);
    }
    // A grey of 0.25 is 63.75 of 255 and is rounded to 64, not cut to 63.
    EXPECT_EQ(hexOf(palette.entries[4].colour), hexOf(makeColour(64, 64, 64))); // 63.75
    EXPECT_EQ(hexOf(palette.entries[5].colour), hexOf(makeColour(0, 128, 255)));
    EXPECT_EQ(palette.entries[6].colour, colours::blue);
    // The CMYK colour, the two L*a*b* colours and the grey were converted; the three RGB colours
    // were not.
    EXPECT_EQ(palette.converted, 4);
}

// The bytes of a one-entry palette, as the description lays them out.
TEST(AdobeSwatchExchange, WritesTheDescribedLayout)
{
    // The palette's name is written as a group around the colour, so one entry makes three blocks.
    // The name of the entry counts three code units and the closing 0, as its second character
    // takes two.
    const QByteArray expected = aseHeader(3) + aseBlock(0xC001, BigEndian().name(u"P").bytes) +
                                aseColour(u"A\xD83C\xDFA8", "RGB ", {1.0f, 0.0f, 51 / 255.0f}, 2) + aseBlock(0xC002, {});
    const PaletteContents palette{"P", {{makeColour(255, 0, 51), "A🎨"}}, 0};
    // Compared as hex digits, so a failure shows which bytes differ and not unprintable text.
    EXPECT_EQ(paletteBytes(PaletteFormat::Ase, palette).toHex().toStdString(), expected.toHex().toStdString());
    // Without a palette name, no group.
    EXPECT_EQ(paletteBytes(PaletteFormat::Ase, {"", {{colours::red, ""}}, 0}).toHex().toStdString(),
              (aseHeader(1) + aseColour(u"", "RGB ", {1.0f, 0.0f, 0.0f})).toHex().toStdString());
}

// Each lie and broken name, refused with where it is.
TEST(AdobeSwatchExchange, RefusesFilesThatLie)
{
    // A sound colour block to put behind or between the false parts, so that the rest of a file
    // gives no other reason to refuse it.
    const QByteArray red = aseColour(u"Red", "RGB ", {1.0f, 0.0f, 0.0f});
    using P = PaletteProblem;
    // The byte is counted from the start of the file, and -1 means that no place is named. With a
    // header of 12 bytes and a block header of 6, the first name's length is at 18, its first unit
    // at 20 and the next at 22. For a one-letter name the model is then at 24 and its values start
    // at 28, so a fault in the second value is at 32.
    const struct {
        const char* what;
        QByteArray file;
        P::Kind kind;
        long long byte;
        long long count;
    } cases[] = {
        {"another signature", "ASEX" + aseHeader(0).mid(4), P::NotAPalette, -1, 0},
        {"too short for a header", "ASEF", P::NotAPalette, -1, 0},
        {"version 2", BigEndian().raw("ASEF").u16(2).u16(0).u32(0).bytes, P::Version, 4, 0},
        {"more blocks than room", aseHeader(1'000'000'000), P::BlockCount, 8, 1'000'000'000},
        {"fewer blocks than counted", aseHeader(3) + red, P::BlockCount, 12 + red.size(), 3},
        {"block past the file", aseHeader(1) + BigEndian().u16(1).u32(1000).bytes + red, P::BlockLength, 12, 1000},
        {"colour past its block", aseHeader(2) + BigEndian().u16(1).u32(10).bytes + red.mid(6), P::BlockLength, 12,
         10},
        {"name past its block", aseHeader(1) + aseBlock(1, BigEndian().u16(50).u16('A').u16(0).bytes),
         P::NameLength, 18, 50},
        {"name without its 0",
         aseHeader(1) + aseBlock(1, BigEndian().u16(2).u16('A').u16('B').raw("Gray").f32(0).u16(2).bytes),
         P::UnendedName, 22, 0},
        {"0 inside a name",
         aseHeader(1) + aseBlock(1, BigEndian().u16(3).u16('A').u16(0).u16(0).raw("Gray").f32(0).u16(2).bytes),
         P::UnendedName, 22, 0},
        {"high surrogate alone",
         aseHeader(1) + aseBlock(1, BigEndian().u16(3).u16(0xD83C).u16('A').u16(0).raw("Gray").f32(0).u16(2).bytes),
         P::UnpairedSurrogate, 20, 0},
        {"high surrogate before the 0",
         aseHeader(1) + aseBlock(1, BigEndian().u16(2).u16(0xD83C).u16(0).raw("Gray").f32(0).u16(2).bytes),
         P::UnpairedSurrogate, 20, 0},
        {"low surrogate alone",
         aseHeader(1) + aseBlock(1, BigEndian().u16(3).u16('A').u16(0xDFA8).u16(0).raw("Gray").f32(0).u16(2).bytes),
         P::UnpairedSurrogate, 22, 0},
        {"not a number", aseHeader(1) + aseColour(u"A", "RGB ", {0.0f, std::bit_cast<float>(0x7FC00000u), 0.0f}),
         P::NotAFloat, 12 + 6 + 6 + 4 + 4, 0},
        {"infinite", aseHeader(1) + aseColour(u"A", "Gray", {std::bit_cast<float>(0x7F800000u)}), P::NotAFloat,
         12 + 6 + 6 + 4, 0},
        {"unknown model", aseHeader(1) + aseColour(u"A", "XYZ ", {0.0f, 0.0f, 0.0f}), P::ColourModel, 12 + 6 + 6, 0},
        {"entry after a lying group", aseHeader(2) + aseBlock(0xC001, BigEndian().u16(9).u16('G').bytes) + red,
         P::NameLength, 18, 9},
    };
    // Each file is refused at the first fault met. In the block given 10 bytes that is the block's
    // own length, since "Red" with its length and closing 0 already fills them and leaves no room
    // for the model.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteProblem problem = problemOf(PaletteFormat::Ase, c.file);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.byte, c.byte);
        // A binary file has no lines, so the line stays 0.
        EXPECT_EQ(problem.line, 0);
        // A 0 in the table means that the case does not look at the count.
        if (c.count) {
            EXPECT_EQ(problem.count, c.count);
        }
    }
}

// --- Krita palettes -------------------------------------------------------------------------------

// A palette written as Krita's description has it: Krita writes each group
// column by column, and shows it row by row.
TEST(KritaPalette, ReadsAnArchiveMadeByHandInKritasOrder)
{
    // Column 0 is listed with its lower entry first, so the order in the text differs from the
    // expected one twice over. The group's entry also claims row 0 and column 0, which count
    // within the group. One entry is a spot colour of another bit depth and goes beyond the range
    // from 0 to 1.
    const QByteArray colourSet = kritaColourSet(
        " <ColorSetEntry name=\"Bottom left\" id=\"3\" spot=\"false\" bitdepth=\"U8\">\n"
        "  <RGB r=\"0.2\" g=\"0.4\" b=\"0.6\" space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
        "  <Position row=\"1\" column=\"0\"/>\n"
        " </ColorSetEntry>\n"
        " <ColorSetEntry name=\"Top left\" id=\"1\" spot=\"false\" bitdepth=\"U8\">\n"
        "  <RGB r=\"1\" g=\"0\" b=\"0\" space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
        "  <Position row=\"0\" column=\"0\"/>\n"
        " </ColorSetEntry>\n"
        " <ColorSetEntry name=\"Top right\" id=\"2\" spot=\"true\" bitdepth=\"F32\">\n"
        "  <RGB r=\"0\" g=\"1.5\" b=\"-0.25\" space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
        "  <Position row=\"0\" column=\"1\"/>\n"
        " </ColorSetEntry>\n"
        " <Group name=\"Later\" rows=\"1\">\n"
        "  <ColorSetEntry name=\"Gr&#xFC;n &amp; more\" id=\"4\" spot=\"false\" bitdepth=\"U8\">\n"
        "   <RGB r=\"0.00392157\" g=\"0.996078\" b=\"0.501961\" space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
        "   <Position row=\"0\" column=\"0\"/>\n"
        "  </ColorSetEntry>\n"
        " </Group>\n");
    const PaletteContents palette = parsePalette(PaletteFormat::Krita, kritaArchive(colourSet));
    EXPECT_EQ(palette.name, "Test");
    // Row by row, and the group after the entries outside it. The values times 255 are rounded:
    // 0.2, 0.4 and 0.6 give 51, 102 and 153, and 0.501961 gives 128. 1.5 is taken as 1 and -0.25
    // as 0, which makes lime.
    const std::vector<PaletteEntry> expected = {{colours::red, "Top left"},
                                                {colours::lime, "Top right"}, // clamped
                                                {makeColour(51, 102, 153), "Bottom left"},
                                                {makeColour(1, 254, 128), "Grün & more"}};
    EXPECT_EQ(palette.entries, expected);
    // Without a mimetype, as an archive packed by hand may be, it is read too.
    EXPECT_EQ(parsePalette(PaletteFormat::Krita, zipOf({{"colorset.xml", colourSet}})).entries, expected);
}

// What we write, against the description: the mimetype first and stored,
// then colorset.xml of RGB floats placed row by row, and profiles.xml.
TEST(KritaPalette, WritesTheDescribedArchive)
{
    PaletteContents palette{"Pal", {}, 0};
    // Eighteen entries take red from 0 to 255 in steps of 15; one more would leave the range.
    for (int i = 0; i < 18; ++i)
        palette.entries.push_back({makeColour(i * 15, 255 - i, i), "E" + std::to_string(i)});
    const QByteArray bytes = paletteBytes(PaletteFormat::Krita, palette);
    // As ODF has it, the stored mimetype's text stands at byte 38, after the local header and the name.
    EXPECT_EQ(bytes.mid(30, 8 + KritaMime.size()), "mimetype" + KritaMime);

    zip_error_t error;
    zip_error_init(&error);
    // The archive reads straight from these bytes without owning them, so they have to outlive it,
    // as they do here.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    // Nothing after this can work without an archive, so the test stops.
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(std::string(zip_get_name(archive, 0, 0)), "mimetype");
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    // The method is asked for as well, to have libzip's own reading of the archive agree with the
    // bytes checked above.
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    EXPECT_GE(zip_name_locate(archive, "profiles.xml", 0), 0);
    const zip_int64_t index = zip_name_locate(archive, "colorset.xml", 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_stat_index(archive, zip_uint64_t(index), 0, &stat), 0);
    // Sized by what the archive says of the member; the read below then has to deliver exactly
    // that many bytes.
    QByteArray colourSet(qsizetype(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    ASSERT_EQ(zip_fread(file, colourSet.data(), stat.size), zip_int64_t(stat.size));
    zip_fclose(file);
    // Closes the archive without writing anything back, and frees the source with it.
    zip_discard(archive);
    zip_error_fini(&error);

    QXmlStreamReader xml(colourSet);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name().toString(), QStringLiteral("ColorSet"));
    EXPECT_EQ(xml.attributes().value(QLatin1String("name")).toString(), QStringLiteral("Pal"));
    // The number of columns is taken from the file and not fixed here, so the writer may choose
    // it, as long as the positions agree with it.
    const int columns = xml.attributes().value(QLatin1String("columns")).toInt();
    // Stops before a division by 0 when the positions are worked out.
    ASSERT_GT(columns, 0);
    int i = 0;
    while (xml.readNextStartElement()) {
        ASSERT_EQ(xml.name().toString(), QStringLiteral("ColorSetEntry"));
        EXPECT_EQ(xml.attributes().value(QLatin1String("name")).toString().toStdString(), "E" + std::to_string(i));
        // Walks the children of one entry and ends at the entry's closing tag, from where the
        // outer loop finds the next entry.
        while (xml.readNextStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("RGB")) {
                const Colour c = palette.entries[std::size_t(i)].colour;
                // The values are decimal text from 0 to 1, so a small rounding error is allowed,
                // far below the half step that would change the 8-bit value.
                EXPECT_NEAR(a.value(QLatin1String("r")).toDouble() * 255, redOf(c), 0.01);
                EXPECT_NEAR(a.value(QLatin1String("g")).toDouble() * 255, greenOf(c), 0.01);
                EXPECT_NEAR(a.value(QLatin1String("b")).toDouble() * 255, blueOf(c), 0.01);
            } else if (xml.name() == QLatin1String("Position")) {
                // Entries fill a row before the next begins: with 16 columns, for example, entry
                // 17 would be at row 1, column 1.
                EXPECT_EQ(a.value(QLatin1String("row")).toInt(), i / columns);
                EXPECT_EQ(a.value(QLatin1String("column")).toInt(), i % columns);
            }
            // Moves past the end of the child. Without it the next search would stop at the
            // child's closing tag and leave the inner loop too early.
            xml.skipCurrentElement();
        }
        ++i;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // All entries were seen, so the checks in the loop did not pass by never being run.
    EXPECT_EQ(i, 18);
}

TEST(KritaPalette, RefusesArchivesThatLieOrHoldNoPalette)
{
    const QByteArray entry = "<ColorSetEntry name=\"A\"><RGB r=\"0\" g=\"0\" b=\"0\"/></ColorSetEntry>\n";
    // The colour set is sound in all three archives and just the size told of it changes: ten
    // bytes too few, ten too many, and 1 GiB. The last is refused for its size, the first two
    // because the data does not match.
    QByteArray smaller = kritaArchive(kritaColourSet(entry));
    claimSize(smaller, "colorset.xml", std::uint32_t(kritaColourSet(entry).size() - 10));
    QByteArray larger = kritaArchive(kritaColourSet(entry));
    claimSize(larger, "colorset.xml", std::uint32_t(kritaColourSet(entry).size() + 10));
    QByteArray huge = kritaArchive(kritaColourSet(entry));
    claimSize(huge, "colorset.xml", 1u << 30);
    using P = PaletteProblem;
    const struct {
        const char* what;
        QByteArray file;
        P::Kind kind;
        std::string word;
        long long line;
    } cases[] = {
        {"no zip", "PK\x03\x04 but nothing else", P::NotAnArchive, {}, 0},
        {"another mimetype", zipOf({{"mimetype", "application/zip"}, {"colorset.xml", kritaColourSet(entry)}}),
         P::NotAPalette, {}, 0},
        {"no colour set", zipOf({{"mimetype", KritaMime}, {"profiles.xml", EmptyProfiles}}), P::MissingMember,
         "colorset.xml", 0},
        {"size told too small", smaller, P::BrokenMember, "colorset.xml", 0},
        {"size told too large", larger, P::BrokenMember, "colorset.xml", 0},
        {"size told huge", huge, P::LargeMember, "colorset.xml", 0},
        {"another root", kritaArchive("<Palette/>"), P::NotAPalette, {}, 1},
        {"broken XML", kritaArchive(kritaColourSet(entry + "<ColorSetEntry name=\"B\">\n<RGB r=\"0\" g=\"0\" b=\"0\"/>\n")),
         P::BrokenXml, {}, 7},
        {"CMYK", kritaArchive(kritaColourSet("<ColorSetEntry>\n<CMYK c=\"0\" m=\"0\" y=\"0\" k=\"0\"/>\n</ColorSetEntry>\n")),
         P::ColourModel, "CMYK", 5},
        {"a value no number", kritaArchive(kritaColourSet("<ColorSetEntry>\n<RGB r=\"0\" g=\"half\" b=\"0\"/></ColorSetEntry>\n")),
         P::BadColourValue, "half", 5},
        {"no colour", kritaArchive(kritaColourSet("<ColorSetEntry name=\"Empty\">\n</ColorSetEntry>\n")),
         P::BadColourValue, "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteProblem problem = problemOf(PaletteFormat::Krita, c.file);
        EXPECT_EQ(problem.kind, c.kind);
        // An empty word usually means that the case does not look at it. For a bad colour value it
        // is checked even so, because an entry without any colour has to report an empty one.
        if (!c.word.empty() || c.kind == P::BadColourValue) {
            EXPECT_EQ(problem.word, c.word);
        }
        EXPECT_EQ(problem.line, c.line);
        // A fault with a line names the member the line is counted in. Faults of the archive as a
        // whole have neither.
        EXPECT_EQ(problem.member, c.line ? "colorset.xml" : "");
    }
}

// An archive whose colour set unpacks to more than the bound, honestly told.
TEST(KritaPalette, RefusesAMemberTooLargeToUnpack)
{
    // Blanks between the tags are allowed in XML, so nothing but the size is wrong with this
    // colour set.
    const QByteArray colourSet = kritaColourSet(QByteArray(MaxPaletteMemberBytes + 1, ' '));
    const QByteArray archive = kritaArchive(colourSet);
    // Blanks pack so well that the archive stays below 1 MiB. It cannot be refused for its own
    // size, which leaves the size of the unpacked member.
    ASSERT_LT(archive.size(), 1 << 20);
    // Unpacked only up to the bound, which the count says.
    const PaletteProblem problem = problemOf(PaletteFormat::Krita, archive);
    EXPECT_EQ(problem.kind, PaletteProblem::LargeMember);
    EXPECT_EQ(problem.count, MaxPaletteMemberBytes);
}

// --- LibreOffice colour tables --------------------------------------------------------------------

TEST(LibreOfficeTable, RefusesBrokenTablesNamingTheLine)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ooo:color-table xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                            "xmlns:ooo=\"http://openoffice.org/2004/office\">\n";
    using P = PaletteProblem;
    const struct {
        const char* what;
        QByteArray file;
        P::Kind kind;
        std::string word;
        long long line;
    } cases[] = {
        {"unclosed", head + "<draw:color draw:name=\"A\" draw:color=\"#000000\">\n", P::BrokenXml, {}, 4},
        {"another root", "<?xml version=\"1.0\"?>\n<color-table/>\n", P::NotAPalette, {}, 2},
        {"no XML", "GIMP Palette\n", P::BrokenXml, {}, 1},
        {"short colour", head + "<draw:color draw:name=\"A\" draw:color=\"#12\"/>\n</ooo:color-table>\n",
         P::BadColourValue, "#12", 3},
        {"colour name", head + "\n<draw:color draw:name=\"A\" draw:color=\"red\"/>\n</ooo:color-table>\n",
         P::BadColourValue, "red", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteProblem problem = problemOf(PaletteFormat::LibreOffice, c.file);
        EXPECT_EQ(problem.kind, c.kind);
        // An empty word means that the case does not look at it.
        if (!c.word.empty()) {
            EXPECT_EQ(problem.word, c.word);
        }
        EXPECT_EQ(problem.line, c.line);
    }
}

// --- CSS custom properties ------------------------------------------------------------------------

TEST(CssProperties, TakesEveryCustomPropertyWhoseValueIsAColour)
{
    // Begins with a byte order mark and a comment that holds something like a property. Values
    // that are no colour, such as a length, a reference or a string, are mixed in. The string also
    // holds a semicolon and a property, which must not be taken for real ones.
    const QByteArray sheet = "\xEF\xBB\xBF/* Brand colours; --not: red; */\n"
                             ":root {\n"
                             "  --brand-red: #E63946;\n"
                             "  --x:teal;\n"
                             "  --gap: 4px;\n"
                             "  --soft: rgb(10 20 30 / 50%);\n"
                             "  --hue: hsl(120, 100%, 25%);\n"
                             "  --ok: oklch(62.8% 0.2577 29.23);\n"
                             "  --ref: var(--brand-red);\n"
                             "  --str: \"red; --fake: blue\";\n"
                             "  --imp: #00ff00 !important;\n"
                             "  --commented: /* why */ navy /* end */;\n"
                             "  --caf\\E9  : #abc;\n"
                             "  color: --notaproperty;\n"
                             "}\n"
                             ".button--primary { color: red; --accent: #123 }\n"
                             "@media (prefers-color-scheme: dark) { :root { --brand-red: rgb(255, 0, 0); } }\n";
    // The opacity is dropped, #abc is read as #AABBCC, and hsl with 25% lightness gives 127.5,
    // rounded to 128. The escape E9 is é, ended by the blank behind it. A property set twice is
    // listed twice, since each setting is an entry of its own.
    const std::vector<PaletteEntry> expected = {
        {makeColour(0xE6, 0x39, 0x46), "brand-red"},
        {makeColour(0, 128, 128), "x"},
        {makeColour(10, 20, 30), "soft"},
        {makeColour(0, 128, 0), "hue"},
        {colours::red, "ok"}, // CSS Color 4 gives red as this
        {colours::lime, "imp"},
        {colours::navy, "commented"},
        {makeColour(0xAA, 0xBB, 0xCC), "café"},
        {makeColour(0x11, 0x22, 0x33), "accent"},
        {colours::red, "brand-red"},
    };
    const PaletteContents palette = parsePalette(PaletteFormat::CssProperties, sheet);
    EXPECT_EQ(palette.entries, expected);
    EXPECT_EQ(palette.name, "");
    EXPECT_EQ(problemOf(PaletteFormat::CssProperties, ":root {\n  --a: red;\n  /* never closed\n  --b: blue;\n}\n"),
              (PaletteProblem{PaletteProblem::OpenComment, {}, 3, -1, {}, 0}));
}

TEST(CssProperties, WritesOneRootBlockOfValidNames)
{
    // Other characters become one dash, and dashes at the ends go. An entry left without a name is
    // called by its place, counted from 1: the third is colour-3, the seventh colour-7. Names that
    // come out alike are numbered from the second on, so the tenth entry, called "colour-3" from
    // the start, becomes colour-3-2.
    const struct {
        const char* name;
        const char* property;
    } cases[] = {
        {"Sky Blue", "Sky-Blue"},       {"  Grün/Blau!  ", "Grün-Blau"}, {"", "colour-3"},
        {"1st", "1st"},                 {"Sky Blue", "Sky-Blue-2"},      {"a_b--c", "a_b-c"},
        {"!!!", "colour-7"},            {"🎨 Paint", "🎨-Paint"},        {"Sky-Blue", "Sky-Blue-3"},
        {"colour-3", "colour-3-2"},
    };
    std::vector<PaletteEntry> entries;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // The size before the entry is added serves as its red value, which gives each entry a
        // colour of its own.
        entries.push_back({makeColour(int(entries.size()), 0x80, 0xFF), c.name});
        expected.push_back(c.property);
    }
    EXPECT_EQ(cssPropertyNames(entries), expected);
    // Each a valid custom property name: "--", then letters, digits, '-', '_' or characters outside ASCII.
    const QRegularExpression identifier(QStringLiteral("^--[A-Za-z0-9_\\-\\x{80}-\\x{10FFFF}]+$"));
    for (const std::string& name : expected)
        EXPECT_TRUE(identifier.match(QString::fromStdString("--" + name)).hasMatch()) << name;

    const PaletteContents palette{"Brand */ colours", {{makeColour(0x87, 0xCE, 0xEB), "Sky Blue"}, {colours::navy, ""}}, 0};
    EXPECT_EQ(paletteBytes(PaletteFormat::CssProperties, palette).toStdString(),
              "/* Brand * / colours */\n"
              ":root {\n"
              "  --Sky-Blue: #87ceeb;\n"
              "  --colour-2: #000080;\n"
              "}\n");
}

// --- lists of hex colours --------------------------------------------------------------------------

TEST(HexList, ReadsColoursOneALineAndSkipsComments)
{
    // A # starts a comment or a colour, depending on what follows: "#FFAA00" is a colour, while "#
    // Sunset" and a # alone are comments. Eight digits without a # have the opacity first, so
    // FF102030 is read as 102030. Blanks around a colour and a carriage return are ignored.
    const QByteArray list = "# Sunset, from a palette site\n"
                            "#FFAA00\n"
                            "\n"
                            "00ff7f\r\n"
                            "; alpha first below\n"
                            "FF102030\n"
                            "  #c0ffee  \n"
                            "#\n";
    const std::vector<PaletteEntry> expected = {{makeColour(0xFF, 0xAA, 0x00), ""},
                                                {makeColour(0x00, 0xFF, 0x7F), ""},
                                                {makeColour(0x10, 0x20, 0x30), ""},
                                                {makeColour(0xC0, 0xFF, 0xEE), ""}};
    EXPECT_EQ(parsePalette(PaletteFormat::HexList, list).entries, expected);
    // Written in small letters without a #, one colour a line. The palette's name has no place in
    // this format and is left out.
    EXPECT_EQ(paletteBytes(PaletteFormat::HexList, {"Sunset", expected, 0}).toStdString(),
              "ffaa00\n00ff7f\n102030\nc0ffee\n");

    const struct {
        QByteArray text;
        long long line;
        std::string word;
    } faults[] = {
        {"ffaa00\n#12345\n", 2, "#12345"},
        {"ffaa00\nhello\n", 2, "hello"},
        {"\n\n#abc\n", 3, "#abc"}, // a short colour, not a comment
        {"#ffaa00ff\n", 1, "#ffaa00ff"},
        {"ff aa 00\n", 1, "ff aa 00"},
    };
    // The whole problem is compared, so a member, byte or count given by mistake would fail as
    // well.
    for (const auto& f : faults)
        EXPECT_EQ(problemOf(PaletteFormat::HexList, f.text),
                  (PaletteProblem{PaletteProblem::NotAHexColour, {}, f.line, -1, f.word, 0}))
            << f.text.toStdString();
}

TEST(GimpPalette, FaultsNameTheLine)
{
    using P = PaletteProblem;
    // A wrong first line is a fault of the file as a whole, so the problem names no line, word or
    // count.
    EXPECT_EQ(problemOf(PaletteFormat::Gimp, "JASC-PAL\n"), P{});
    EXPECT_EQ(problemOf(PaletteFormat::Gimp, "GIMP Palette\nName: X\n0 0 0 Black\n255 0\n"),
              (P{P::MissingValue, {}, 4, -1, {}, 2}));
    // A channel ends at 255. The number that is too large is given as it was written.
    EXPECT_EQ(problemOf(PaletteFormat::Gimp, "GIMP Palette\n1 2 300 Over\n"), (P{P::ChannelRange, {}, 2, -1, "300", 0}));
}

// --- more entries than any palette holds --------------------------------------------------------------

// A million entries of each format, refused at the first one too many: in
// about the time a palette of as many as are allowed takes to read, not in
// the ten times that reading them all would take (alone, the slowest of these
// refusals takes under 0.4 s; a time bound of its own would fail on a busy machine).
TEST(HostilePalettes, AMillionEntriesAreRefusedAtTheFirstOneTooMany)
{
    constexpr int Million = 1'000'000;
    constexpr int Allowed = int(MaxPaletteEntries);
    // Room for the whole result is reserved at once, so a million appends do not copy the text
    // again and again.
    const auto repeated = [](const QByteArray& head, const QByteArray& line, int count, const QByteArray& tail) {
        QByteArray bytes = head;
        bytes.reserve(head.size() + line.size() * count + tail.size());
        for (int i = 0; i < count; ++i)
            bytes += line;
        return bytes + tail;
    };
    // An unnamed RGB colour takes 28 bytes: 6 for the block header, 4 for the name, 4 for the
    // model, 12 for the values and 2 for the type. Entry 100'001 thus starts at byte 12 +
    // 2'800'000.
    const QByteArray aseEntry = aseColour(u"", "RGB ", {0.0f, 0.0f, 0.0f});
    struct Case {
        PaletteFormat format;
        // A function and not the bytes themselves, so the large files exist for one case at a time
        // and the same case can give both sizes.
        std::function<QByteArray(int entries)> bytes;
        long long line; // of the first entry too many
        long long byte;
    };
    // The line is that of entry 100'001, moved down by the lines before the first entry: three in
    // the GIMP palette, none in the hex list and one in the CSS, LibreOffice and Krita texts. The
    // swatch file gives a byte and no line.
    const Case cases[] = {
        {PaletteFormat::Gimp, [&](int n) { return repeated("GIMP Palette\nName: Big\n#\n", "0 0 0\n", n, {}); },
         100'004, -1},
        {PaletteFormat::HexList, [&](int n) { return repeated({}, "000000\n", n, {}); }, 100'001, -1},
        {PaletteFormat::CssProperties, [&](int n) { return repeated(":root {\n", "--c:#000;\n", n, "}\n"); }, 100'002,
         -1},
        {PaletteFormat::LibreOffice,
         [&](int n) {
             return repeated("<ooo:color-table xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                             "xmlns:ooo=\"http://openoffice.org/2004/office\">\n",
                             "<draw:color draw:name=\"\" draw:color=\"#000000\"/>\n", n, "</ooo:color-table>\n");
         },
         100'002, -1},
        {PaletteFormat::Ase, [&](int n) { return repeated(aseHeader(n), aseEntry, n, {}); }, 0,
         12 + 100'000 * aseEntry.size()},
        // Within the bound of an unpacked member: the count is reached first.
        {PaletteFormat::Krita,
         [&](int n) {
             // 150'000 entries are fewer than were asked for but still more than are allowed.
             return kritaArchive(repeated("<ColorSet name=\"Big\">\n",
                                          "<ColorSetEntry><RGB r=\"0\" g=\"0\" b=\"0\"/></ColorSetEntry>\n",
                                          std::min(n, 150'000), "</ColorSet>\n"));
         },
         100'002, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.format));
        const QByteArray allowed = c.bytes(Allowed), hostile = c.bytes(Million);
        // A palette with exactly the allowed number is read whole, so the bound itself is not
        // refused.
        EXPECT_EQ(parsePalette(c.format, allowed).entries.size(), MaxPaletteEntries);
        // Refused where the entry past the bound stands: the rest is never read.
        const PaletteProblem problem = problemOf(c.format, hostile);
        EXPECT_EQ(problem.kind, PaletteProblem::TooManyEntries);
        // The count names the bound and not the number of entries in the file, which is not known
        // when reading stops.
        EXPECT_EQ(problem.count, 100'000);
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.byte, c.byte);
    }
}

// --- what the user is told ----------------------------------------------------------------------------

TEST(ReadPalette, MessagesNameTheFileThePlaceAndTheFault)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file is closed when this helper returns, so its bytes are on disk before anything tries
    // to read it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    // The second line is at fault, and its text is quoted as it stands.
    const QString hex = write("list.hex", "ffaa00\nzz\n");
    EXPECT_EQ(readFailure(hex), "The palette \"" + hex.toStdString() +
                                    "\" cannot be read. Line 2: \"zz\" is not a colour of six hex digits");
    // The model is at byte 24: 12 for the file header, 6 for the block header and 6 for the name.
    // It is quoted with the blank that pads it.
    const QString ase = write("swatches.ase", aseHeader(1) + aseColour(u"A", "XYZ ", {0, 0, 0}));
    EXPECT_EQ(readFailure(ase), "The palette \"" + ase.toStdString() +
                                    "\" cannot be read. Byte 24: colours of the model \"XYZ \" cannot be read");
    const QString kpl = write("paint.kpl", kritaArchive(kritaColourSet("<ColorSetEntry>\n<RGB r=\"x\"/>\n")));
    EXPECT_EQ(readFailure(kpl), "The palette \"" + kpl.toStdString() +
                                    "\" cannot be read. colorset.xml, line 5: \"x\" is not a colour value");
    // A sound archive with some other member. There is no line to name, since nothing in it was
    // read as a palette.
    const QString noKpl = write("other.kpl", zipOf({{"readme.txt", "hello"}}));
    EXPECT_EQ(readFailure(noKpl),
              "The palette \"" + noKpl.toStdString() + "\" cannot be read. The archive holds no colorset.xml");
    // The contents do not fit the extension. The message says what the file does not hold, and
    // gives no byte.
    const QString notAse = write("text.ase", "GIMP Palette\n");
    EXPECT_EQ(readFailure(notAse), "The file \"" + notAse.toStdString() + "\" holds no Adobe Swatch Exchange palette");
    // The extension is refused whatever the file holds. Only the list of the extensions that can
    // be read is looked for, not the rest of the message.
    const QString png = write("picture.png", "");
    EXPECT_NE(readFailure(png).find(".gpl, .ase, .kpl, .soc, .css, .hex, .txt"), std::string::npos);

    // Larger than the bound: refused by its size, without reading it.
    const QString large = write("large.gpl", "GIMP Palette\n");
    // One byte over the bound. The file is made longer without writing 16 MiB from here.
    ASSERT_TRUE(QFile::resize(large, MaxPaletteFileBytes + 1));
    EXPECT_EQ(readFailure(large), "The file \"" + large.toStdString() + "\" is too large to be a palette: more than 16 MiB");

    // Only regular files: a named pipe would block a reader that waited for it.
    const QString pipe = folder.filePath(QStringLiteral("pipe.gpl"));
    // Stops if no pipe can be made, because the check below would then be about a file that does
    // not exist.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(readFailure(pipe), "The file \"" + pipe.toStdString() + "\" could not be opened as a palette");
}
