/*
 * Defines the Fields and XmlFields functions that the records only declare, tying external names
 * to member pointers. Their return types are deduced from the bodies, so code that calls one needs
 * its definition from here, not just the record's own header. The JSON lists and the XML lists are
 * separate, and a record has the kind its file format needs.
 */
#pragma once
// The field lists of the model's records, which nest (a catalogue holds collections of items, the
// saved progress holds coloured items): only the files that read or write them include this.
#include "engine/platform/Fields.h"
#include "game/model/Collections.h"
#include "game/model/ColoredItem.h"
#include "game/model/Data.h"
#include "game/model/PublishedImagesData.h"
#include "game/model/RatedImagesData.h"
#include "game/model/SavedData.h"
#include "game/model/Tags.h"

namespace game::model {

// JSON: the catalogue.
VELMO_FIELDS_OF(LocalizedName, ruName, enName, esName, ptName)
VELMO_FIELDS_OF(TemporaryCollectionInfo, initiateDate, expirationDate, leftSubstrateStr, rightSubstrateStr,
                leftFrameStr, rightFrameStr, leftTextStr, rightTextStr)
VELMO_FIELDS_OF(CollectionInfo, type, tempInfo, leftColorStr, rightColorStr, localizedNames)
VELMO_FIELDS_OF(Item, itemName, categoryId, type, isOffline)
VELMO_FIELDS_OF(Collection, collectionId, collectionName, info, items)
VELMO_FIELDS_OF(Collections, apiVersion, collections)

// JSON: the saved progress.
VELMO_FIELDS_OF(ItemToSave, collectionId, itemName)
inline auto ColoredItem::Fields() {
    // Calls ItemToSave::Fields, whose return type is deduced, so that definition has to stay above
    // this one. tuple_cat puts the two key fields first and the five own fields after them, giving
    // one flat list of seven.
    return std::tuple_cat(ItemToSave::Fields(),
                          std::tuple{engine::Field("byNumbersProgress", &ColoredItem::byNumbersProgress),
                                     engine::Field("freeModeProgress", &ColoredItem::freeModeProgress),
                                     engine::Field("lastColoringMode", &ColoredItem::lastColoringMode),
                                     engine::Field("wasFinished", &ColoredItem::wasFinished),
                                     engine::Field("hasFreeMode", &ColoredItem::hasFreeMode)});
}
VELMO_FIELDS_OF(SavedData, coloredItems, unlockedItems, lastReceivedDate)

// JSON: the community records.
VELMO_FIELDS_OF(PublishedImage, url)
VELMO_FIELDS_OF(PublishedImagesData, files)
VELMO_FIELDS_OF(RatedImage, pictureId, fileName, isOstrel3DImage, isQuabel3DImage)
VELMO_FIELDS_OF(RatedImagesData, images)

// XML: the picture catalogue.
inline auto DataTag::XmlFields() {
    // Both values are attributes of the element: name="Cats" order="3" gives the name Cats and the
    // order 3.
    return std::tuple{engine::XmlAttr("name", &DataTag::name), engine::XmlAttr("order", &DataTag::order)};
}
inline auto DataTags::XmlFields() {
    // Repeated tag elements fill the vector, one DataTag for each.
    return std::tuple{engine::XmlList("", "tag", &DataTags::tag)};
}
inline auto XmlItem::XmlFields() {
    // Several attribute names differ from the members they fill: category goes to categoryId,
    // offline to isOffline and new to isNew. The tags are a child element because they hold a list
    // of their own.
    return std::tuple{
        engine::XmlAttr("name", &XmlItem::itemName), engine::XmlAttr("category", &XmlItem::categoryId),
        engine::XmlAttr("type", &XmlItem::type),     engine::XmlAttr("offline", &XmlItem::isOffline),
        engine::XmlAttr("new", &XmlItem::isNew),     engine::XmlElement("tags", &XmlItem::tags)};
}
inline auto Data::XmlFields() {
    // Top of the nesting: picture elements become XmlItem records, each with its DataTags and
    // their DataTag entries.
    return std::tuple{engine::XmlList("", "picture", &Data::pictures)};
}

}  // namespace game::model

namespace game::model::Tags {

// XML: the built-in category list.
inline auto Tag::XmlFields() {
    // Six attributes, plus the element's own text, which goes to title.
    return std::tuple{engine::XmlAttr("en", &Tag::en),
                      engine::XmlAttr("ru", &Tag::ru),
                      engine::XmlAttr("es", &Tag::es),
                      engine::XmlAttr("pt", &Tag::pt),
                      engine::XmlAttr("categoryId", &Tag::categoryId),
                      engine::XmlAttr("main", &Tag::main),
                      engine::XmlText(&Tag::title)};
}
// This is the struct Tags inside the namespace Tags, a different type from DataTags, though both
// are lists of tag elements.
inline auto Tags::XmlFields() {
    return std::tuple{engine::XmlList("", "tag", &Tags::tag)};
}

}  // namespace game::model::Tags
