#pragma once

#include <deque>
#include <future>
#include <unordered_map>

#include "desktop/video/copy_maker.h"
#include "desktop/video/opaque_areas.h"
#include "desktop/video/sdl.h"
#include "engine/draw/picture.h"

namespace velmorra {

/// Colours with alpha multiplied in, over what is drawn.
SDL_BlendMode PremultipliedBlend();

/// The renderer's copies of the textures in use. A page that the game expects is read on a thread of its own
/// and made on another, or where the driver allows none, sent to the device a strip at a time between frames,
/// so that no frame waits for it; copies are kept while they fit the budget, and the longest unused goes
/// first.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// False for a renderer that cannot blend premultiplied colours, whose copies have straight alpha.
  bool IsPremultiplied() const { return premultiplied_; }
  /// Starts to read a texture that this frame draws, so that the new pages of a screen are read side by side.
  void Need(const Texture& texture) { Need(texture, false); }
  /// For a page that a panel held back waits for, or that the next few frames draw: starts to read it, as
  /// `Need` does, but never on this thread, and has it sent before the pages that are only expected.
  void NeedSoon(const Texture& texture);
  /// Has a page that a later frame will need read and sent in spare time, as far as the budget allows.
  void Prefetch(const Texture& texture);
  /// Ready to draw with, at once; a page not ready is finished now. Null when the texture cannot be had,
  /// which is logged once.
  SDL_Texture* Get(const Texture& texture);
  /// Pixels to a UI unit on the screen. Up to 1, a dense page is drawn from its coarse copy, which takes a
  /// quarter of the time and memory.
  void SetScreenDensity(float density) { screen_density_ = density; }
  /// Once a frame has said what it needs and expects: lets go of what the budget cannot keep beside that,
  /// before the new pages are sent.
  void MakeRoom() { KeepToBudget(); }
  /// Sends some of what has been read ahead, and lets go of what the budget cannot keep.
  void EndFrame();
  void Clear();

  /// Where a texture that is ready to draw with is opaque.
  const OpaqueAreas* OpaqueAreasOf(const Texture& texture) const;
  /// Whether a texture can be drawn without waiting.
  bool IsReady(const Texture& texture) const;
  /// The copies' size on the device, in bytes.
  size_t ResidentBytes() const;
  /// In bytes, what the copies may take beyond those just drawn; it depends on the screen's density.
  float Budget() const;

 private:
  /// What a read of a page gives: its pixels as the device takes them, and their half size where wanted.
  struct Pixels {
    SdlSurface full;
    SdlSurface half;
    OpaqueAreas opaque;
    std::string error;
  };

  /// Where a copy's pixels are read from.
  struct Source {
    std::string file;
    glm::ivec2 size;
    int bandRows = 0;
  };

  struct Entry {
    /// Made once the pixels are in hand; drawable once `ready`.
    SdlTexture copy;
    glm::ivec2 size{0};
    unsigned revision = 0;
    bool coarse = false;
    /// Empty for pixels in memory.
    std::string file;
    bool ready = false;
    OpaqueAreas opaque;
    int64_t lastUsed = 0;
    size_t bytes = 0;
    /// While read ahead; then the pixels, while they go to the device.
    std::future<Pixels> reading;
    Pixels pixels;
    /// While the copy is made on the copy maker's thread.
    std::future<void> making;
    int rowsSent = 0;
    /// A panel waits for it.
    bool soon = false;
  };

  bool WantsCoarse(const Texture& texture) const;
  bool WantsHalfLevel(const Texture& texture, bool coarse) const;
  static Pixels Read(const Source& source, SdlSurface view, bool straight, bool half);
  /// Reads the texture's pixels, on a thread of its own when `apart`.
  void Need(const Texture& texture, bool soon);
  void Start(Entry& entry, const Texture& texture, bool apart);
  void StartReads();
  size_t ReadsUnderWay() const;
  /// Sends what has been read of the pages that are, or are not, wanted soon, until `until`.
  void SendRead(bool soon, uint64_t until);
  /// Sends rows of a page whose pixels are in hand, until it is done or `until` (a performance counter)
  /// passes.
  void Send(Entry& entry, uint64_t until);
  bool Prepare(Entry& entry);
  /// Whether the entry's copy is made on the copy maker's thread.
  bool Makes(const Entry& entry) const { return maker_ && !entry.file.empty(); }
  /// Gives the page's pixels to the copy maker; false when there are none.
  bool Hand(Entry& entry);
  static void MakeCopy(unsigned name, const Pixels& pixels);
  bool MakeLevels(SDL_Texture& copy, glm::ivec2 size);
  void Filter(SDL_Texture& copy);
  void SendRows(SDL_Texture& copy, int level, const SDL_Surface& surface, int first, int count);
  void KeepToBudget();
  static glm::ivec2 SizeOf(const Texture& texture, bool coarse);
  size_t BytesOf(const Texture& texture, bool coarse) const;

  SDL_Renderer& renderer_;
  bool premultiplied_;
  bool opengl_;
  std::unique_ptr<CopyMaker> maker_;
  std::unordered_map<uint64_t, Entry> entries_;
  /// Pages that the game expects this frame, in its order, and those of them that wait for a read to start;
  /// atlas pages live as long as the process.
  std::vector<const Texture*> expected_;
  std::deque<const Texture*> waiting_;
  std::optional<float> screen_density_;

  int64_t frame_ = 0;
};

}  // namespace velmorra
