// Plays one WAV file through the program's sound player and its audio module, for a
// given time, as the program does when a lab plays a note.
// Usage: play_sound FILE MILLISECONDS
#include <QCoreApplication>
#include <QTimer>
#include <iostream>

#include "platform/qt/sound_player.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: play_sound FILE MILLISECONDS\n";
        return 2;
    }
    QCoreApplication app(argc, argv);
    rtqt::QtSoundPlayer player;
    const int id = player.play(argv[1], 1);
    const bool started = player.isPlaying(id);
    QTimer::singleShot(std::atoi(argv[2]), &app, &QCoreApplication::quit);
    app.exec();
    std::cout << (started ? "played" : "not played") << "\n";
    return started ? 0 : 1;
}
