// redazo-artwork itself: it makes exactly the committed files, so they never drift from
// the program, and it says so when it cannot write them.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "tools/qt/ArtworkFiles.h"

namespace {

struct ArtworkRun {
    int status = -1;  // exit code; -1 when it did not end normally
    std::string err;
};

// Runs the program with `arguments`, without a display.
ArtworkRun RunArtwork(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(REDAZO_ARTWORK_PATH), arguments);
    ArtworkRun run;
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "redazo-artwork did not finish: " << process.errorString().toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.err = process.readAllStandardError().toStdString();
    if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    return run;
}

}  // namespace

TEST(ArtworkProgram, MakesExactlyTheCommittedFilesAndTheirPreviews) {
    TempDir dir;
    const std::string out = dir / "resources";
    const std::string preview = dir / "preview";
    const ArtworkRun run =
        RunArtwork({QString::fromStdString(out), "--preview", QString::fromStdString(preview)});
    ASSERT_EQ(run.status, 0) << run.err;

    // Compared as whole byte strings: a difference means the committed artwork is stale
    // (run `cmake --build <build> --target artwork` and commit the result).
    EXPECT_TRUE(ReadBytes(out + "/background.bmp") == CommittedBackground())
        << "background.bmp differs from the program's output";
    EXPECT_TRUE(ReadBytes(out + "/redazo.ico") == CommittedIcon())
        << "redazo.ico differs from the program's output";
    // The PNG files are compared by their pixels: how zlib packs them may change with its
    // version, what they show may not.
    std::vector<std::string> expected{"background.bmp", "redazo.ico"};
    for (const int size : kPngIconSizes) {
        SCOPED_TRACE(PngIconName(size));
        expected.push_back(PngIconName(size));
        const QImage made(QString::fromStdString(out + "/" + PngIconName(size)), "PNG");
        const QImage committed(QString::fromStdString(CommittedPngIconPath(size)), "PNG");
        ASSERT_FALSE(made.isNull());
        ASSERT_FALSE(committed.isNull()) << "not committed";
        EXPECT_TRUE(made.convertToFormat(QImage::Format_ARGB32) ==
                    committed.convertToFormat(QImage::Format_ARGB32))
            << "differs from the program's output";
    }
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        made.push_back(entry.path().filename().string());
    }
    std::sort(made.begin(), made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected) << "no temporary files are left behind";

    const struct {
        const char* name;
        QSize size;
    } previews[] = {
        {"background.png", {325, 375}}, {"icon-16.png", {16, 16}}, {"icon-48.png", {48, 48}}};
    for (const auto& p : previews) {
        const QImage image(QString::fromStdString(preview + "/" + p.name), "PNG");
        EXPECT_EQ(image.size(), p.size) << p.name;
    }
    EXPECT_FALSE(QImage(QString::fromStdString(preview + "/icons.png"), "PNG").isNull());
}

TEST(ArtworkProgram, FailsVisiblyWhenItCannotDoItsWork) {
    TempDir dir;
    const std::string file = dir / "not-a-folder";
    WriteBytes(file, "x");
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{}, 2},                                         // no output folder
        {{"a", "b"}, 2},                                 // two of them
        {{"--colours", "a"}, 2},                         // an option it does not know
        {{QString::fromStdString(file)}, 1},             // the output is a file
        {{QString::fromStdString(file + "/below")}, 1},  // ... or lies below one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ArtworkRun run = RunArtwork(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.status == 2 ? "usage: redazo-artwork" : "redazo-artwork: "),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(ReadBytes(file), "x");
}
