#pragma once
// Points QuilDefs at fixture documents (or at none) and reloads, for tests of the game data.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/defs/quil_defs.h"

namespace test_defs {

/** A small document under tests/fixtures/defs/. */
inline std::string fixture(std::string_view name) {
    return std::string(QUIL_SOURCE_DIR "/tests/fixtures/defs/") + std::string(name);
}

/** A path where no file exists. */
inline std::string missing() { return fixture("no_such_document.json"); }

/** Loads from the given documents on the next lookup. */
inline void use_docs(const std::string& packaged, const std::string& user = missing()) {
    QuilDefs::set_paths(packaged, user);
    QuilDefs::reload_for_tests();
}

/** No document at all: every lookup answers from its built-in table. */
inline void use_no_doc() { use_docs(missing(), missing()); }

/** Tests that point the catalogue at their own documents and leave it at the packaged one. */
class DocTest : public ::testing::Test {
protected:
    void TearDown() override { use_docs(QUIL_RESOURCE_DIR "/data/defs.json", ""); }
};

}  // namespace test_defs
