#pragma once

#include "platform/services/Gallery.h"
#include "platform/services/Share.h"

namespace Platform {

class Device;

/// Shares an image by opening it in the player's viewer, from where it can be sent on.
class ViewerShare final : public Share {
public:
    explicit ViewerShare(Device& device) : m_device(device) {}

    void shareImage(const SharedImage& image) override;

private:
    Device& m_device;
};

/// A folder, with all that lies below it, as the external collection. There is no internal one.
class FolderGallery final : public Gallery {
public:
    explicit FolderGallery(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void forEachFile(Collection collection, const std::function<bool(const std::filesystem::path&)>& visit) override;

private:
    std::filesystem::path m_folder;
};

/// The user's pictures folder as the desktop's own settings name it.
std::filesystem::path userPicturesFolder();

} // namespace Platform
