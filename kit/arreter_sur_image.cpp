/*
 * Looks up a child clip, parks it on one frame and returns it, passing the caller's location to
 * the lookup.
 */
#include "arreter_sur_image.h"

namespace kit {

rt::Ref<rt::Clip> arreterSurImage(const rt::DisplayObject& parent, std::string_view chemin, int image, bool visible,
                                  std::source_location where)
{
    auto clip = parent.child<rt::Clip>(chemin, where);
    clip->gotoAndStop(image);
    clip->setVisible(visible);
    return clip;
}

}  // namespace kit
