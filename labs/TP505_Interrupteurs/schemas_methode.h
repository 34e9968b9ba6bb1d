#pragma once

#include "platform/core/clip.h"

namespace tp505 {

// Méthode 1's sheet `schemasInterurpteurs`: frame 1 names and works both switches,
// frame 2 the single switch lighting two lamps, frame 3 the two-way switch.
class SchemasInterurpteurs : public rt::Clip {
public:
    SchemasInterurpteurs();

    void nommmerInter(rt::Event& e);
    void nommerRien();
    void onOffInter(rt::Event& e);
    void actualAnim2Img();

private:
    void montrerExemple(bool simple);
};

// Méthode 2's sheet `schemasDipoles`: frame k + 1 shows the standard symbol of element k.
class SchemasDipoles : public rt::Clip {
public:
    SchemasDipoles();
};

}  // namespace tp505
