// redazo-artwork: paints the window's background picture and the program's icon and writes
// them as background.bmp and redazo.ico into a folder, with the icon also as one PNG file per
// size for the desktop's icon theme (redazo-16.png to redazo-256.png). Same bytes on every
// run.
//
//   redazo-artwork OUTPUT_FOLDER [--preview PREVIEW_FOLDER]

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tools/Background.h"
#include "tools/BmpFile.h"
#include "tools/IcoFile.h"
#include "tools/Icon.h"
#include "tools/PngIcons.h"
#include "tools/Preview.h"

namespace {

// The title's face, from Debian's fonts-dejavu-core, read by path so that the installed
// fonts and their settings play no part.
constexpr char kTitleFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Writes `bytes` as `name` in `folder`: first to a temporary file beside it, then renamed
// over, so a failed run never leaves half a file.
void WriteFile(const std::filesystem::path& folder, const std::string& name,
               const std::string& bytes) {
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temporary = folder / (name + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + target.string());
    }
}

int Usage() {
    std::fputs("usage: redazo-artwork OUTPUT_FOLDER [--preview PREVIEW_FOLDER]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::string preview;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (argument.empty() || argument[0] == '-' || !output.empty()) {
            return Usage();
        } else {
            output = argument;
        }
    }
    if (output.empty()) {
        return Usage();
    }

    // Fonts need the GUI application object; nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    try {
        std::filesystem::create_directories(output);

        const artwork::BackgroundScene scene = artwork::PaintBackground(QString(kTitleFont));
        const std::string bmp =
            artwork::EncodeBmp(artwork::ReduceBackground(scene, artwork::kBackgroundColours),
                               artwork::kPixelsPerMetre);
        const std::string ico = artwork::EncodeIco(artwork::IconImages());

        WriteFile(output, "background.bmp", bmp);
        WriteFile(output, "redazo.ico", ico);
        for (const int size : artwork::kPngIconSizes) {
            WriteFile(output, artwork::PngIconName(size), artwork::EncodePngIcon(size));
        }
        if (!preview.empty()) {
            artwork::WritePreviews(bmp, ico, QString::fromStdString(preview));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "redazo-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
