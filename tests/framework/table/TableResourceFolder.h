/*
 * Gives a test its own directory under the system temp path and makes it the engine's resource
 * root for as long as the object lives.
 */
#pragma once
// A temporary resource folder for table tests: files written under it are found by path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace table_test {

class ResourceFolder {
public:
    // Build it only while a test is running: gtest returns null for the current test otherwise,
    // and the directory name is made from it.
    ResourceFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 (std::string("tidewake_tables_") + info->test_suite_name() + "_" + info->name());
        // Clears files left by an earlier run that ended before its destructor.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        engine::Resources::setRoot(m_root.string());
    }
    ~ResourceFolder() {
        engine::Resources::setRoot("");
        std::error_code ec;
        // The error_code overload reports failure without throwing out of the destructor.
        std::filesystem::remove_all(m_root, ec);
    }
    // Writes "<root>/<path><extension>".
    void write(std::string_view path, std::string_view text, std::string_view extension = ".txt") const {
        const std::filesystem::path file = m_root / (std::string(path) + std::string(extension));
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them.
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace table_test
