#include "anim_bureau.h"
#include "bloc_texte.h"
#include "labs/labs.h"
#include "schema_drag_drop.h"
#include "schemas_methode.h"
#include "tp505.h"

namespace lab_modules {

void bindTP505(rt::ClassRegistry& classes)
{
    classes.add<tp505::TP505>("TP505");
    classes.add<tp505::AnimBureau>("animBureau");
    classes.add<tp505::BlocTexte>("blocTexte");
    classes.add<tp505::SchemaDragDrop>("SchemaDragDrop");
    classes.add<tp505::SchemasInterurpteurs>("schemasInterurpteurs");
    classes.add<tp505::SchemasDipoles>("schemasDipoles");
}

}  // namespace lab_modules
