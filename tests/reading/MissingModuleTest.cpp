// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Built into a folder with no picture module where the program's would be: a
// program copied away from its module, or an install that lost it.
#include "PictureFormats.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tintara {
namespace {

TEST(MissingPictureModule, ReadsFailWithAMessageThatSaysSoEveryTime)
{
    for (int attempt = 0; attempt < 2; ++attempt) { // a failed load is not kept as a success
        try {
            pictureFormats();
            FAIL() << "the picture module was found";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Tintara cannot read pictures: its picture module could not be loaded (", 0),
                      0u)
                << e.what();
        }
    }
}

} // namespace
} // namespace tintara

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
