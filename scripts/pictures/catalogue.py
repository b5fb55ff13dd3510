"""The built-in category list ("my_tags") and picture catalogue ("my_data_android"), plus their test variants."""

from xml.sax.saxutils import quoteattr, escape

# title, categoryId, main, en, ru, es, pt. The pager expects "all", "my", "community", "offline" on pages 0-3.
SPECIAL = [
    ("all", 0, True, "All", "Все", "Todos", "Todos"),
    ("my", 100, False, "My works", "Мои работы", "Mis obras", "Minhas obras"),
    ("community", 101, False, "Community", "Сообщество", "Comunidad", "Comunidade"),
    ("offline", 102, False, "Offline", "Офлайн", "Sin conexión", "Offline"),
]

# Picture categories: the categoryId is the collection id, so the title doubles as the collection name.
COLLECTIONS = [
    ("mandalas", 1, "Mandalas", "Мандалы", "Mandalas", "Mandalas"),
    ("flowers", 2, "Flowers", "Цветы", "Flores", "Flores"),
    ("animals", 3, "Animals", "Животные", "Animales", "Animais"),
    ("patterns", 4, "Patterns", "Узоры", "Patrones", "Padrões"),
    ("landscapes", 5, "Landscapes", "Пейзажи", "Paisajes", "Paisagens"),
]

TEST_COLLECTIONS = (1, 2, 3, 4)
TEST_PER_COLLECTION = 3


def collection_title(cid):
    for c in COLLECTIONS:
        if c[1] == cid:
            return c[0]
    raise KeyError(cid)


def tags_xml(collections):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<tags>"]
    rows = [(t, cid, main, en, ru, es, pt) for (t, cid, main, en, ru, es, pt) in SPECIAL]
    rows += [(t, cid, False, en, ru, es, pt) for (t, cid, en, ru, es, pt) in COLLECTIONS if cid in collections]
    for (title, cid, main, en, ru, es, pt) in rows:
        lines.append('  <tag en=%s ru=%s es=%s pt=%s categoryId="%d" main="%s">%s</tag>' % (
            quoteattr(en), quoteattr(ru), quoteattr(es), quoteattr(pt), cid, "true" if main else "false",
            escape(title)))
    lines.append("</tags>")
    return "\n".join(lines) + "\n"


def all_order(entries):
    """The "all" page mixes the collections: first pictures of every collection, then the second ones, ..."""
    by = {}
    for e in entries:
        by.setdefault(e.collection, []).append(e)
    order = []
    depth = max(len(v) for v in by.values())
    for i in range(depth):
        for cid in sorted(by):
            if i < len(by[cid]):
                order.append(by[cid][i])
    return {id(e): k for k, e in enumerate(order)}


def data_xml(entries):
    pos = all_order(entries)
    within = {}
    offline_rank = 0
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<data>"]
    for e in entries:
        k = within.get(e.collection, 0)
        within[e.collection] = k + 1
        lines.append('  <picture name="%s" category="%d" type="%s" offline="%s" new="%s">' % (
            e.name, e.collection, e.type, "true" if e.offline else "false", "true" if e.new else "false"))
        tags = ['<tag name="all" order="%d"/>' % pos[id(e)],
                '<tag name="%s" order="%d"/>' % (collection_title(e.collection), k)]
        if e.offline:
            tags.append('<tag name="offline" order="%d"/>' % offline_rank)
            offline_rank += 1
        lines.append("    <tags>" + "".join(tags) + "</tags>")
        lines.append("  </picture>")
    lines.append("</data>")
    return "\n".join(lines) + "\n"


def test_entries(entries):
    test = []
    seen = {}
    for e in entries:
        if e.collection in TEST_COLLECTIONS and seen.get(e.collection, 0) < TEST_PER_COLLECTION:
            seen[e.collection] = seen.get(e.collection, 0) + 1
            test.append(e)
    return test


def test_names(entries):
    return [e.name for e in test_entries(entries)]


def files(entries):
    """The category lists as written, and the picture catalogues as the seeds the preparation tool writes
    its entries over: what an author sets by hand, in the pictures' order."""
    test = test_entries(entries)
    return {
        "assets/data/my_tags.xml": tags_xml([c[1] for c in COLLECTIONS]),
        "assets/data/my_data_android.xml": data_xml(entries),
        "assets/data/my_tags_test.xml": tags_xml(TEST_COLLECTIONS),
        "assets/data/my_data_test.xml": data_xml(test),
    }
