// Plays one WAV file through the program's sound player and its audio module once a second,
// in an application like the program's, as a lab does when the pupil plays a note, and says
// for each time whether it reached an output.
// Usage: play_sound FILE TIMES
#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>

#include "platform/qt/sound_player.h"

int main(int argc, char** argv)
{
    const int times = argc == 3 ? std::atoi(argv[2]) : 0;
    if (times <= 0) {
        std::cerr << "usage: play_sound FILE TIMES\n";
        return 2;
    }
    QApplication app(argc, argv);  // as the program, with its window system
    rtqt::QtSoundPlayer player;
    int played = 0;
    QTimer each;
    each.setInterval(1000);
    QObject::connect(&each, &QTimer::timeout, [&] {
        if (played == times) {
            app.quit();
            return;
        }
        const int id = player.play(argv[1], 1);
        std::cout << (player.isPlaying(id) ? "played" : "silent") << std::endl;
        ++played;
    });
    each.start();
    app.exec();
    return 0;
}
