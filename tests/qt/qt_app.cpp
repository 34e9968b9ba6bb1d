/*
 * Builds one QApplication on the first qtApp() call, hands the same one to later calls, and
 * destroys it in the test environment's TearDown.
 */
#include <memory>

#include "qt_test_support.h"

namespace {

std::unique_ptr<QApplication>& app()
{
    static std::unique_ptr<QApplication> a;
    return a;
}

// Qt must go before the static objects of the test program do.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { app().reset(); }
};

[[maybe_unused]] auto* const registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& qtApp()
{
    if (!app()) {
        // QApplication keeps references to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        // Set before construction, which is when Qt picks its platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        rtqt::useBundledFontsOnly();
        app() = std::make_unique<QApplication>(argc, argv);
        std::string error;
        if (!rtqt::loadBundledFont(&error)) ADD_FAILURE() << error;
    }
    return *app();
}
