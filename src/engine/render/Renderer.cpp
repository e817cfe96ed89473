#include "engine/render/Renderer.h"

#include "engine/gl/FrameTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Stage.h"
#include "engine/ui/draw/UiPass.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

Renderer* rendererAtWork = nullptr;

struct WorkScope {
  explicit WorkScope(Renderer& renderer) { rendererAtWork = &renderer; }
  ~WorkScope() { rendererAtWork = nullptr; }
};

// The world is drawn multisampled and resolved. What follows brings its own smooth edges, and is
// drawn on the resolved picture at a quarter of the cost.
struct Easel {
  gl::FrameTarget samples, picture;

  explicit Easel(Vec2i size) : samples(size, {kSamples, true}), picture(size, {}) {}

  DrawCounts Draw(ScenePass& pass, SceneList& list, const Lighting& lighting, const Color& background) const {
    samples.Clear(background);
    const DrawCounts counts = pass.Draw(list, lighting);
    samples.ResolveInto(picture);
    return counts;
  }
};

// Without the soft ones: a shadow would either be cut by the frame or push the model into the distance.
bool BelongsInPortrait(const MeshRenderer* part) {
  return part->IsEnabled() && part->GetMesh() &&
         std::ranges::none_of(part->GetMesh()->Paints(), &Paint::isSoft);
}

// The model's nodes go at the end of the next frame, without ever having been active.
std::vector<MeshRenderer*> BuildLifeless(const Template& model) {
  Node& studio = TheRuntime().tree().Root().AddChild("Portrait");
  studio.SetActive(false);
  studio.Destroy();
  std::vector<MeshRenderer*> parts = Instantiate(model, studio).FindAllBelow<MeshRenderer>();
  std::erase_if(parts, std::not_fn(BelongsInPortrait));
  return parts;
}

std::vector<Vec3> PointsOf(const std::vector<MeshRenderer*>& parts) {
  std::vector<Vec3> points;
  for (const MeshRenderer* part : parts) {
    for (const Vec3& position : part->GetMesh()->Positions())
      points.push_back(part->node().ToWorld(position));
  }
  return points;
}

}  // namespace

struct Renderer::Tools {
  Atlas atlas;
  SceneList list;
  ScenePass scenePass;
  UiPass uiPass;
  std::optional<Easel> screen;
};

Renderer::Renderer()
    : ownContext_(std::make_unique<gl::Context>()),
      context_(*ownContext_),
      tools_(std::make_unique<Tools>()) {}

Renderer::Renderer(const gl::Context& context) : context_(context) {
  context_.MakeCurrent();
  tools_ = std::make_unique<Tools>();
}

Renderer::~Renderer() { context_.MakeCurrent(); }

Renderer* Renderer::AtWork() { return rendererAtWork; }

DrawCounts Renderer::Draw(Runtime& runtime) {
  const WorkScope scope(*this);
  context_.MakeCurrent();
  const Vec2i size = runtime.platform().ScreenSize();
  if (!tools_->screen || tools_->screen->picture.Size() != size) tools_->screen.emplace(size);

  runtime.PrepareDrawing();
  tools_->atlas.BeginFrame();
  tools_->uiPass.Gather(tools_->atlas);
  const DrawList& ui = tools_->uiPass.Gathered();
  DrawCounts counts = ui.CoversScreen() ? DrawCounts{} : DrawWorld();
  tools_->screen->picture.Bind();
  tools_->uiPass.Draw();
  counts.drawCalls += ui.Batches().size();
  counts.triangles += ui.Vertices().size() / 3;
  return counts;
}

DrawCounts Renderer::DrawWorld() {
  const Camera* camera = Camera::FindMain();
  const Color background = camera ? camera->background.WithAlpha(1) : kBlack;
  if (!camera || TheStage().Drawables().empty()) {
    tools_->screen->picture.Clear(background);
    return {};
  }

  const View view = camera->CurrentView();
  tools_->list.Begin(view, tools_->atlas);
  for (const Drawable* drawable : TheStage().Drawables()) {
    Guarded(*drawable, [&] { drawable->Draw(tools_->list); });
  }
  return tools_->screen->Draw(tools_->scenePass, tools_->list, Sunlight::Current(), background);
}

void Renderer::Show(const Rect& place) {
  if (!tools_->screen) return;
  tools_->screen->picture.ShowInWindow(place);
  context_.Swap();
}

Bitmap Renderer::Screenshot(Runtime& runtime) {
  Draw(runtime);
  return tools_->screen->picture.Read();
}

// With a list of its own, since the screen's may be half filled when a portrait is asked for.
Bitmap Renderer::PaintPortrait(const Template& model, const PortraitSettings& settings) {
  context_.MakeCurrent();
  const std::vector<MeshRenderer*> parts = BuildLifeless(model);
  const View view = FramePortrait(PointsOf(parts), settings);
  SceneList list;
  list.Begin(view, tools_->atlas);
  for (const MeshRenderer* part : parts) part->Draw(list);

  const Easel easel(settings.size);
  easel.Draw(tools_->scenePass, list, settings.lighting, kClear);
  const Bitmap likeness = easel.picture.Read();
  return settings.outline > 0 ? Outlined(likeness, settings.outline, settings.outlineColor) : likeness;
}

}  // namespace engine
