#pragma once

#include "content/baseindex.h"
#include "content/usecase.h"
#include "model/recordingscope.h"
#include "model/repeatedlines.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The state of one storyboard build: the case being recorded, the step the scene-builder
/// operations work on, the index of that step's frame 0, the placements the builder stored,
/// the narration's calls and passages, the grid (CRecordingScope) and the scratch space of
/// the repaints. CUseCase::Build makes one and hands it to the builder; a test makes one to
/// call the operations directly. It is current (Current()) from its construction to its
/// destruction, for the scene-builder operations whose signatures name no recording, and
/// must not outlive its case.
///
/// It lives in the content layer because it holds a CUseCase, and CUseCase::Build, in this
/// layer, makes it; the operations that use it sit in the layer above.
class CRecording : public CRecordingScope {
public:
    /// Starts at step 0 of useCase, whose steps and frames are kept as they are.
    explicit CRecording(CUseCase& useCase);
    ~CRecording() = default;
    CRecording(const CRecording&) = delete;
    CRecording& operator=(const CRecording&) = delete;

    /// The innermost recording alive; null outside every build.
    static CRecording* Current() {
        // Exact: CRecording is the only class derived from the scope.
        return static_cast<CRecording*>(CRecordingScope::Current());
    }

    CUseCase& Case() const { return m_case; }
    int StepIndex() const { return m_step; }
    /// The step the operations work on. Precondition: the case has that step.
    CCaseStep& Step() const { return m_case.m_steps[std::size_t(m_step)]; }
    /// Makes another step the one the operations work on; the index and the latest add
    /// start over on it.
    void GoToStep(int step);
    /// The index of frame 0 of the current step.
    CBaseIndex& Index() { return m_index; }
    /// The placements the builder pushed (PushPlacement), oldest first.
    std::vector<CPlacement>& Placements() { return m_placements; }
    /// The calls being counted and the quiet passages.
    CNarrationState& Narration() { return m_narration; }
    /// Remembers the separate copy an add put into its new overlay beside object `index` of
    /// frame 0, so that what the object stands for, told right after, reaches both.
    void AddedWithCopy(int index, const std::shared_ptr<CDrawObject>& overlayCopy) {
        m_added = {index, overlayCopy};
    }
    /// The overlay copy made with object `index` by the latest add; null when that add made
    /// another object or the copy is gone.
    std::shared_ptr<CDrawObject> AddedCopyOf(int index) const {
        return m_added.index == index ? m_added.overlayCopy.lock() : nullptr;
    }

    /// All that varies between the plain objects and bare circles the operations make over and
    /// over: the dots and markers of travels, and erasers.
    struct CSharedKey {
        CDrawObject::Kind kind = CDrawObject::Plain;
        CDrawObject::Erasing erasing = CDrawObject::KeepBackground;
        RECT rect;
        COLORREF colour = 0;
        /// Part of the key although no paint of Classic shows it: a travelling value's dot
        /// names its value.
        CObjectIdentity identity;
        friend bool operator==(const CSharedKey&, const CSharedKey&) = default;
    };
    /// An object for key made by make(), or the one made for the same key recently: frames
    /// showing it share it (use_count() counts them). A small table of the latest objects, not
    /// a complete one, since a full map costs more in cache misses than the copies it saves.
    template <typename Make> std::shared_ptr<CDrawObject> Shared(const CSharedKey& key, Make make) {
        CSharedSlot& slot = m_shared[CSharedKeyHash{}(key) % m_shared.size()];
        if (!slot.object || !(slot.key == key))
            slot = {key, make()};
        return slot.object;
    }

private:
    struct CSharedKeyHash {
        std::size_t operator()(const CSharedKey& key) const noexcept {
            // The dots of one travel differ by a few units in x and y: mixed, so that they
            // spread over the buckets.
            std::uint64_t h =
                std::uint64_t(std::uint32_t(key.rect.left)) << 32 | std::uint32_t(key.rect.top);
            h ^= (std::uint64_t(std::uint32_t(key.rect.right)) << 32 |
                  std::uint32_t(key.rect.bottom)) *
                 0x9E3779B97F4A7C15u;
            h ^= (std::uint64_t(key.colour) << 8 | std::uint64_t(key.kind) << 1 |
                  std::uint64_t(key.erasing)) *
                 0xC2B2AE3D27D4EB4Fu;
            return MixedHash(std::size_t(h));
        }
    };

    CUseCase& m_case;
    int m_step = 0;
    CBaseIndex m_index;
    std::vector<CPlacement> m_placements;
    CNarrationState m_narration;
    struct CAddedCopy {
        int index = -1;
        std::weak_ptr<CDrawObject> overlayCopy;
    };
    CAddedCopy m_added;
    struct CSharedSlot {
        CSharedKey key;
        std::shared_ptr<CDrawObject> object;
    };
    static constexpr std::size_t kSharedSlots = 4096;
    std::vector<CSharedSlot> m_shared = std::vector<CSharedSlot>(kSharedSlots);
};
