#include "Assets/Script/links/link.h"

namespace seki {

Link::Link(const Services& services) {
    const auto& store_pages = services.settings.sibling_store_addresses;
    // The operations capture references, so the URL opener and the settings must outlive this
    // behaviour.
    DeclareOperation("link", [&urls = services.urls, &blog = services.settings.blog_address] { urls.Open(blog); });
    // Numbering starts at 2 because plain "link" is the blog: index 0 becomes "link2".
    for (std::size_t i = 0; i < store_pages.size(); ++i)
        DeclareOperation("link" + std::to_string(i + 2),
                         [&urls = services.urls, &page = store_pages[i]] { urls.Open(page); });
}

}  // namespace seki
