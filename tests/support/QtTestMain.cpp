// GoogleTest main for tests that need a QApplication (offscreen platform). Every test has a
// runtime folder of its own, so that the program's single-instance guard never meets a copy of the
// program that runs on the machine.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

class PrivateRuntimeFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        previous_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        std::string pattern = (std::filesystem::temp_directory_path() / "zelkon-runtime-XXXXXX").string();
        if (::mkdtemp(pattern.data())) { // made with mode 0700, as a runtime folder must be
            folder_ = pattern;
            ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (previous_)
            ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        if (!folder_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
            folder_.clear();
        }
    }

    std::optional<std::string> previous_;
    std::string folder_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where a copy of the program that the same user runs keeps its guard.
    const char* userRuntime = std::getenv("XDG_RUNTIME_DIR");
    ::setenv("ZELKON_TEST_USER_RUNTIME_DIR", userRuntime && *userRuntime ? userRuntime : "/tmp", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateRuntimeFolder);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
