#include "EditorSession.h"
#include "Operations.h"
#include "core/frmMain.h"
#include "shell/frmPreview.h"

namespace {
// An edit with the preview window shown beside it: the same command, so that
// what the preview adds to it shows against the edit alone.
class WithPreview : public Operation
{
public:
    explicit WithPreview(std::unique_ptr<Operation> edit)
        : m_edit(std::move(edit))
    {
    }
    QString id() const override { return m_edit->id() + QStringLiteral("WithPreview"); }
    QString title() const override { return m_edit->title() + QStringLiteral(", preview shown"); }
    void setUp(EditorSession &s) override { m_edit->setUp(s); }
    void prepare(EditorSession &s) override
    {
        // Shown and settled first: a window that appears moves the activation,
        // which must not fall between the edit's preparation and the edit.
        if (!s.window().previewWindow())
            s.window().mnuViewPreview_Click();
        s.settle();
        m_edit->prepare(s);
    }
    void run(EditorSession &s) override { m_edit->run(s); }
    QString finish(EditorSession &s) override
    {
        const bool shown = s.window().previewWindow() != nullptr;
        // Closed again, so that no other operation pays for it.
        if (shown)
            s.window().mnuViewPreview_Click();
        const QString error = m_edit->finish(s);
        return shown ? error : QStringLiteral("the preview was not shown");
    }

private:
    std::unique_ptr<Operation> m_edit;
};

class CheckMenu : public Operation
{
public:
    QString id() const override { return QStringLiteral("CheckMenu"); }
    QString title() const override { return QStringLiteral("Check Menu (every check)"); }
    void run(EditorSession &s) override { m_found = s.window().menuProblems().size(); }
    QString finish(EditorSession &s) override
    {
        // The clashing captions reuse access keys, so a check that ran finds
        // problems; the realistic ones give it nothing to find.
        if (s.captions() == Captions::Clashing)
            return m_found > 0 ? QString() : QStringLiteral("the checks found nothing");
        return m_found == 0 ? QString()
                            : QStringLiteral("the checks found %1 problems").arg(m_found);
    }

private:
    size_t m_found = 0;
};
} // namespace

std::unique_ptr<Operation> withPreview(std::unique_ptr<Operation> edit)
{
    return std::make_unique<WithPreview>(std::move(edit));
}

std::unique_ptr<Operation> checkMenuOperation()
{
    return std::make_unique<CheckMenu>();
}
