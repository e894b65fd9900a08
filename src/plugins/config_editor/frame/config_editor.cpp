// The configuration editor plug-in: one recorder configuration edited in trees, forms and grids.
namespace voran::editor {
}
