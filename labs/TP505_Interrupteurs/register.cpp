#include "anim_bureau.h"
#include "bloc_texte.h"
#include "platform/core/class_registry.h"
#include "schema_drag_drop.h"
#include "schemas_methode.h"
#include "tp505.h"

namespace tp505 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP505>("TP505");
    classes.add<AnimBureau>("animBureau");
    classes.add<BlocTexte>("blocTexte");
    classes.add<SchemaDragDrop>("SchemaDragDrop");
    classes.add<SchemasInterurpteurs>("schemasInterurpteurs");
    classes.add<SchemasDipoles>("schemasDipoles");
}

}  // namespace tp505
