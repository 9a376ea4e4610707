// Builds the Debian package from this build tree, unpacks it into a folder of
// its own and runs the installed game from there, far from the checkout: what
// a player gets from `apt install` must find its content and validate as a
// desktop application.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs a shell command line, with its error output folded into its output.
Outcome Shell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

bool HasTool(const std::string& name) {
    return Shell("command -v " + name).status == 0;
}

class PackageTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"cpack", "dpkg-deb", "desktop-file-validate", "appstreamcli"}) {
            if (!HasTool(tool)) {
                s_Missing = tool;
                return;
            }
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-package-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        s_Folder = pattern;
        const std::filesystem::path build = std::filesystem::path(QUILLMERE_BINARY).parent_path();
        s_Made = Shell("cpack --config " + Quoted(build / "CPackConfig.cmake") + " -B " + Quoted(s_Folder / "out"));
        for (const auto& entry : std::filesystem::directory_iterator(s_Folder / "out")) {
            if (entry.path().extension() == ".deb") s_Package = entry.path();
        }
        if (!s_Package.empty()) Shell("dpkg-deb -x " + Quoted(s_Package) + " " + Quoted(Root()));
    }

    static void TearDownTestSuite() {
        if (!s_Folder.empty()) std::filesystem::remove_all(s_Folder);
    }

    void SetUp() override {
        if (!s_Missing.empty()) GTEST_SKIP() << s_Missing << " is not installed";
        ASSERT_FALSE(s_Package.empty()) << "cpack made no package:\n" << s_Made.output;
    }

    static std::filesystem::path Root() { return s_Folder / "root"; }

    // Runs the installed program from an empty folder, with no content folder
    // named: it must find the content it was installed with.
    static Outcome RunInstalled(const std::string& arguments) {
        const auto away = s_Folder / "elsewhere";
        std::filesystem::create_directories(away);
        return Shell("cd " + Quoted(away) + " && env -u QUILLMERE_DATA -u QUILLMERE_SOURCE_DIR " +
                     Quoted(Root() / "usr/bin/quillmere") + " --home " + Quoted(s_Folder / "home") + " " + arguments);
    }

    static inline std::string s_Missing;
    static inline std::filesystem::path s_Folder;
    static inline std::filesystem::path s_Package;
    static inline Outcome s_Made;
};

TEST_F(PackageTest, InstalledGameRunsWithoutTheCheckout) {
    const Outcome version = RunInstalled("--version");
    EXPECT_EQ(version.status, 0) << version.output;
    EXPECT_EQ(version.output, std::string("quillmere ") + QUILLMERE_VERSION + "\n");

    const Outcome check = RunInstalled("check");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(Root() / "usr/share/quillmere/data/worlds.toml"));
}

TEST_F(PackageTest, DesktopFilesValidate) {
    const auto share = Root() / "usr/share";
    const Outcome desktop =
        Shell("desktop-file-validate " + Quoted(share / "applications/org.example.quillmere.desktop"));
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "");

    const Outcome metainfo =
        Shell("appstreamcli validate --no-net " + Quoted(share / "metainfo/org.example.quillmere.metainfo.xml"));
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;

    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(share / "icons/hicolor" / size / "apps/org.example.quillmere.png"))
            << size;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(share / "man/man6/quillmere.6.gz"));
}

TEST_F(PackageTest, DependsOnTheLibrariesTheProgramLinks) {
    const Outcome depends = Shell("dpkg-deb --field " + Quoted(s_Package) + " Depends");
    ASSERT_EQ(depends.status, 0) << depends.output;
    // Found by the packaging tools from the program itself, not listed by hand.
    EXPECT_NE(depends.output.find("libsdl2"), std::string::npos) << depends.output;
    EXPECT_NE(depends.output.find("libepoxy"), std::string::npos) << depends.output;
    EXPECT_NE(depends.output.find("libc6"), std::string::npos) << depends.output;
}

} // namespace
