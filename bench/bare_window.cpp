// The yardstick for start-up: a bare Qt window of the size given, from exec to its first
// picture (written as a PNG when a file is named).

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: paillasse_bare_window WIDTH HEIGHT [FILE.png]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    const QImage first = window.grab().toImage();
    if (argc > 3) return first.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    return first.isNull() ? 1 : 0;
}
