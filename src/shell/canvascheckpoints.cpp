/*
 * Keeps at most kMaxPictures saved images under one key, finding the one at the highest overlay at
 * or below a frame and evicting the least recently used when full. Nearest and Keep both stamp a
 * picture with a rising use count. A key change seen by Nearest clears everything, so Keep stores
 * under the key Nearest last saw.
 */
#include "shell/canvascheckpoints.h"

#include <algorithm>

const QImage* CCanvasCheckpoints::Nearest(const CKey& key, unsigned frame, unsigned& at) {
    if (!(key == m_key)) {
        Clear();
        m_key = key;
    }
    CPicture* nearest = nullptr;
    // With pictures kept at 128, 256 and 512, a still frame of 300 finds 256.
    for (CPicture& picture : m_pictures)
        if (picture.frame <= frame && (!nearest || picture.frame > nearest->frame))
            nearest = &picture;
    if (!nearest)
        return nullptr;
    nearest->lastUse = ++m_uses;
    at = nearest->frame;
    return &nearest->image;
}

void CCanvasCheckpoints::Keep(unsigned frame, QImage picture) {
    // Replacing an existing frame first drops its old picture, so each frame has one picture and a
    // replacement never evicts another.
    std::erase_if(m_pictures, [&](const CPicture& kept) { return kept.frame == frame; });
    if (m_pictures.size() >= kMaxPictures)
        m_pictures.erase(std::min_element(
            m_pictures.begin(), m_pictures.end(),
            [](const CPicture& a, const CPicture& b) { return a.lastUse < b.lastUse; }));
    m_pictures.push_back(CPicture{frame, std::move(picture), ++m_uses});
}

void CCanvasCheckpoints::Clear() {
    m_pictures.clear();
    m_key = CKey{};
}

std::size_t CCanvasCheckpoints::Bytes() const {
    std::size_t bytes = 0;
    for (const CPicture& picture : m_pictures)
        bytes += std::size_t(picture.image.sizeInBytes());
    return bytes;
}
