// Paints the program's icon for the desktop's icon theme:
//   icon-painter OUTDIR NAME
// writes OUTDIR/NxN/apps/NAME.png at the sizes launchers and file managers ask for, and
// OUTDIR/scalable/apps/NAME.svg from the same painting.

#include "core/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

bool writeScalable(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral("Tessaly"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    ProgramIcon::paint(painter, 64);
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: icon-painter OUTDIR NAME\n", stderr);
        return 1;
    }
    const QDir out(arguments[1]);
    const QString name = arguments[2];
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file =
            out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !ProgramIcon::picture(size).save(file)) {
            std::fprintf(stderr, "icon-painter: cannot write %s\n", qUtf8Printable(file));
            return 1;
        }
    }
    const QString scalable =
        out.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
    if (!out.mkpath(QStringLiteral("scalable/apps")) || !writeScalable(scalable)) {
        std::fprintf(stderr, "icon-painter: cannot write %s\n", qUtf8Printable(scalable));
        return 1;
    }
    return 0;
}
