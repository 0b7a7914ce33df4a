// The package writer's zip, read back by libzip: its entries whole and in
// order, each deflated to the very bytes libzip itself makes of it, and an
// entry of a package read copied as it is stored only when that is exactly it.
#include "xlswriter/detail/PackageWriter.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using QvXls::detail::PackageWriter;

// Builds packages with the writer and reads them back through libzip, next to a reference package
// that libzip makes of the same entries. ReadPackage turns a zip into a list of these records, and
// LibzipPackage makes the reference; comparing the two lists shows both that the contents are
// whole and that the compressed streams agree byte for byte. The tests then vary how an entry is
// handed over, what the previous package left behind, and how the sink or a part fails.
struct ReadEntry {
    std::string name;
    std::string data;
    // The entry's stream as it lies in the zip, before any inflating; this is what is compared
    // with libzip's own.
    std::string raw;
    // Stays -1 until libzip has reported a method.
    int32_t method = -1;
};

// Failure comes back as a word in place of the data, so a broken entry shows up as a mismatch in
// the caller's comparison. The size has to fit the flags: the stored size with ZIP_FL_COMPRESSED,
// the full size without.
std::string ReadWhole(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint64_t size)
{
    std::string data(size_t(size), '\0');
    zip_file_t* file = zip_fopen_index(archive, index, flags);
    if (!file)
        return "unopened";
    const zip_int64_t got = zip_fread(file, data.data(), size);
    const int closed = zip_fclose(file);
    // A short read or an error on closing both count as failure; an empty entry passes, with 0
    // bytes asked for and 0 read.
    return got == zip_int64_t(size) && closed == 0 ? data : "unread";
}

// Every entry of a package by libzip, checked for consistency; the reason on failure.
std::vector<ReadEntry> ReadPackage(const QByteArray& bytes, std::string* why)
{
    std::vector<ReadEntry> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller, so the bytes must outlive the archive; they do, as
    // it is discarded before this returns.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        *why = zip_error_strerror(&error);
        // Comes after the message is copied, because the text belongs to the error object.
        zip_error_fini(&error);
        // The archive takes over the source only when it opens, so after a failed open it is still
        // ours to free.
        if (source)
            zip_source_free(source);
        return entries;
    }
    zip_error_fini(&error);
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        ReadEntry entry;
        entry.name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_STRICT);
        entry.method = int32_t(stat.comp_method);
        entry.data = ReadWhole(archive, zip_uint64_t(i), 0, stat.size);
        entry.raw = ReadWhole(archive, zip_uint64_t(i), ZIP_FL_COMPRESSED, stat.comp_size);
        entries.push_back(std::move(entry));
    }
    // Closes without writing and frees the source along with the archive.
    zip_discard(archive);
    return entries;
}

// The same entries zipped by libzip as the engine zipped them before: deflate at level 6.
QByteArray LibzipPackage(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    // Closing the archive drops its hold on the target. This extra reference keeps the written zip
    // readable afterwards, and the zip_source_free at the end gives it up.
    zip_source_keep(target);
    for (const auto& [name, data] : entries) {
        // The data is borrowed, not copied, and libzip reads it when the archive closes, so the
        // entries must stay alive until then.
        zip_source_t* part = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    QByteArray bytes;
    // The zip is written by zip_close, so the target can be read only after it. If either call
    // fails the result is empty, and reading it as a package then reports the failure.
    if (zip_close(archive) == 0 && zip_source_open(target) == 0) {
        char piece[4096];
        zip_int64_t got = 0;
        while ((got = zip_source_read(target, piece, sizeof piece)) > 0)
            bytes.append(piece, qsizetype(got));
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

TEST(PackageWriter, EntriesReadBackWholeInOrderAsTheBytesLibzipDeflates)
{
    // A fixed seed gives the same bytes on each run.
    std::mt19937 random(58);
    // Characters drawn from a scrap of sheet markup: text that shrinks, but without long repeats.
    // The index stays below 30, inside the 32 characters of the scrap.
    std::string noise(300000, '\0');
    for (char& c : noise)
        c = char("<c r=\"A1\" s=\"3\"><v>0.125</v></c>"[random() % 30]);
    std::string bytes(70000, '\0');
    for (char& c : bytes)
        c = char(random());
    // Among them are an empty entry, one of a single byte, one that does not shrink and a name
    // outside ASCII.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/empty.xml", ""},
        {"xl/worksheets/sheet1.xml", noise},
        {"xl/media/画像.bin", bytes},
        {"xl/one.xml", "x"},
    };
    PackageWriter writer;
    // Each way an entry comes: whole, made on its turn, and in pieces of every size.
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& data = entries[i].second;
        // By index: 0 and 3 are added whole, 1 and 4 (the empty and the one-byte entry) are made
        // on request, and 2, the long text, comes in pieces.
        if (i % 3 == 0)
            writer.Add(entries[i].first, data);
        else if (i % 3 == 1)
            writer.AddProduced(entries[i].first, [data] { return data; });
        else
            writer.AddWritten(entries[i].first, [data](const PackageWriter::Pieces& piece) {
                // The steps run 1, 8, 57, 400, 2801, 19608, 67256 and so on. The added 1 keeps a
                // step from being 0, which would loop for ever, and substr cuts the last piece to
                // what is left.
                for (size_t at = 0, step = 1; at < data.size(); at += step, step = step * 7 % 70001 + 1)
                    piece(std::string_view(data).substr(at, step));
            });
    }
    QString why;
    const std::optional<QByteArray> made = writer.Finish(&why);
    ASSERT_TRUE(made) << why.toStdString();

    std::string failure;
    const std::vector<ReadEntry> read = ReadPackage(*made, &failure);
    const std::vector<ReadEntry> libzip = ReadPackage(LibzipPackage(entries), &failure);
    ASSERT_EQ(read.size(), entries.size()) << failure;
    ASSERT_EQ(libzip.size(), entries.size()) << failure;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].first);
        EXPECT_EQ(read[i].name, entries[i].first);
        EXPECT_EQ(read[i].data, entries[i].second);
        EXPECT_EQ(read[i].method, libzip[i].method);
        EXPECT_EQ(read[i].raw, libzip[i].raw);
    }
    // The loop only asks for the method libzip chose; this makes sure that the long text was
    // really compressed.
    EXPECT_EQ(read[2].method, ZIP_CM_DEFLATE);
}

// Each entry of `made` as given, deflated to libzip's bytes.
void ExpectLibzipEntries(const QByteArray& made, const std::vector<std::pair<std::string, std::string>>& entries)
{
    // A failed ASSERT leaves this helper but not the test that called it.
    std::string failure;
    const std::vector<ReadEntry> read = ReadPackage(made, &failure);
    const std::vector<ReadEntry> libzip = ReadPackage(LibzipPackage(entries), &failure);
    ASSERT_EQ(read.size(), entries.size()) << failure;
    ASSERT_EQ(libzip.size(), entries.size()) << failure;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].first);
        EXPECT_EQ(read[i].data, entries[i].second);
        EXPECT_EQ(read[i].raw, libzip[i].raw);
    }
}

// The compressor outlives a package: whatever the one before left it with
// (a large entry, an entry cut short by a refusing sink or a failing part, a
// package made inside one of its entries), the next deflates as libzip does.
TEST(PackageWriter, EachPackageInARowDeflatesAsLibzipWhateverTheOneBeforeLeft)
{
    std::mt19937 random(11);
    std::string large(400000, '\0');
    for (char& c : large)
        c = char("<row r=\"7\"><c r=\"B7\" t=\"s\"><v>12</v></c></row>"[random() % 40]);
    const std::vector<std::pair<std::string, std::string>> small = {
        {"a.xml", "<a>" + large.substr(1000, 3000) + "</a>"}, {"b.xml", "<b/>"}, {"c.xml", large.substr(0, 200)}};
    auto smallPackage = [&small] {
        PackageWriter writer;
        for (const auto& [name, data] : small)
            writer.Add(name, data);
        QString why;
        return writer.Finish(&why);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> before = {
        {"a large entry",
         [&] {
             PackageWriter writer;
             writer.Add("large.xml", large);
             QString why;
             // ASSERT returns from the enclosing function, which must be void; here it ends just
             // this step.
             ASSERT_TRUE(writer.Finish(&why));
         }},
        {"a sink refusing mid-entry",
         [&] {
             PackageWriter writer;
             writer.AddWritten("cut.xml", [&](const PackageWriter::Pieces& piece) { piece(large); });
             writer.Add("after.xml", large);
             QString why;
             // The sink refuses from its first call, while a further entry is still waiting.
             EXPECT_FALSE(writer.Finish([](const char*, size_t) { return false; }, &why));
         }},
        {"a part failing mid-entry",
         [&] {
             PackageWriter writer;
             writer.AddWritten("failing.xml", [&](const PackageWriter::Pieces& piece) {
                 piece(std::string_view(large).substr(0, 50000));
                 // Finish has to turn the exception into a false result; if it got out, it would
                 // end the test.
                 throw std::runtime_error("no part");
             });
             QString why;
             EXPECT_FALSE(writer.Finish(&why));
         }},
        {"a package made inside an entry",
         [&] {
             PackageWriter writer;
             std::optional<QByteArray> inner;
             writer.AddWritten("outer.xml", [&](const PackageWriter::Pieces& piece) {
                 piece(std::string_view(large).substr(0, 30000));
                 // A whole package is deflated while outer.xml is half done, 30000 bytes in.
                 // Neither may disturb the other's stream, so both are checked against libzip.
                 inner = smallPackage();
                 piece(std::string_view(large).substr(30000, 30000));
             });
             QString why;
             const std::optional<QByteArray> outer = writer.Finish(&why);
             ASSERT_TRUE(outer && inner);
             ExpectLibzipEntries(*outer, {{"outer.xml", large.substr(0, 60000)}});
             ExpectLibzipEntries(*inner, small);
         }},
    };
    for (const auto& [what, make] : before) {
        SCOPED_TRACE(what);
        make();
        // Made straight after the step, so that it meets whatever the step left in the compressor.
        const std::optional<QByteArray> next = smallPackage();
        ASSERT_TRUE(next);
        ExpectLibzipEntries(*next, small);
    }
    // An entry deflated ahead of its package is stored as the package would deflate it.
    PackageWriter ahead;
    for (const auto& [name, data] : small) {
        const std::optional<QvXls::detail::DeflatedBytes> deflated = QvXls::detail::DeflatedEntry(data);
        ASSERT_TRUE(deflated);
        ahead.AddDeflated(name, *deflated);
    }
    QString why;
    const std::optional<QByteArray> made = ahead.Finish(&why);
    ASSERT_TRUE(made) << why.toStdString();
    ExpectLibzipEntries(*made, small);
}

TEST(PackageWriter, ASinkThatRefusesStopsThePackage)
{
    // Parts that do not shrink, each large enough to go out as a piece of its own.
    std::mt19937 random(7);
    std::string big(100000, '\0');
    for (char& c : big)
        c = char(random());
    PackageWriter writer;
    for (int i = 0; i < 8; ++i)
        writer.Add("part" + std::to_string(i) + ".xml", big);
    int pieces = 0;
    QString why;
    // The first call returns true (1 < 2) and the second false (2 < 2).
    EXPECT_FALSE(writer.Finish([&pieces](const char*, size_t) { return ++pieces < 2; }, &why));
    // Exactly 2: with most of the eight parts still to go, a writer that went on after the refusal
    // would have called again.
    EXPECT_EQ(pieces, 2);
}

TEST(PackageWriter, AStoredEntryIsCopiedOnlyWhenItIsExactlyItsBytes)
{
    const std::string theme(20000, 't');
    PackageWriter source;
    source.Add("theme.xml", theme);
    source.Add("short.xml", "abc");
    QString why;
    const std::optional<QByteArray> made = source.Finish(&why);
    ASSERT_TRUE(made) << why.toStdString();
    std::unique_ptr<QvXls::detail::PackageReader> reader = QvXls::detail::PackageReader::FromBytes(*made, &why);
    ASSERT_TRUE(reader) << why.toStdString();
    std::optional<QvXls::detail::DeflatedBytes> stored;
    // The third argument receives the entry's stored stream along with its size once inflated,
    // 20000 here.
    ASSERT_EQ(reader->Read("theme.xml", &why, &stored), theme);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size, theme.size());

    // Copied, it reads back as the entry; a stream with bytes after its end is never copied.
    PackageWriter copy;
    copy.AddDeflated("theme.xml", *stored);
    QvXls::detail::DeflatedBytes trailing = *stored;
    // The deflate stream still ends where it did, so the text inflates as before; the extra bytes
    // only follow it.
    trailing.bytes += "junk";
    copy.AddDeflated("trailing.xml", trailing);
    const std::optional<QByteArray> copied = copy.Finish(&why);
    ASSERT_TRUE(copied) << why.toStdString();
    std::string failure;
    const std::vector<ReadEntry> entries = ReadPackage(*copied, &failure);
    ASSERT_EQ(entries.size(), 2u) << failure;
    EXPECT_EQ(entries[0].data, theme);
    // The same stream came through, not merely one that inflates to the same text.
    EXPECT_EQ(entries[0].raw, stored->bytes);
    std::unique_ptr<QvXls::detail::PackageReader> again = QvXls::detail::PackageReader::FromBytes(*copied, &why);
    ASSERT_TRUE(again) << why.toStdString();
    std::optional<QvXls::detail::DeflatedBytes> trailingStored;
    EXPECT_EQ(again->Read("trailing.xml", &why, &trailingStored), theme);
    // The text is read, but its stored form is not handed out, as the stream is more than the
    // entry.
    EXPECT_FALSE(trailingStored);
}

} // namespace
