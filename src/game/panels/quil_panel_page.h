#pragma once
// One page of the panel host: a stateless builder that fills the host's body from the host's
// fields every time the page is (re)built. Page state that must outlive a build lives in the
// host's fields; controls change it and call host.rebuild(), or emit a request with host.emit().
namespace eng {
class Control;
}
class QuilPanels;

class QuilPanelPage {
public:
    virtual ~QuilPanelPage() = default;
    /** Builds the whole page into body (764 x 524, empty when called). */
    virtual void build(QuilPanels& host, eng::Control& body) = 0;
};
