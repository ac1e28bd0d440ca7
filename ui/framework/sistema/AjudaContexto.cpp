#include "ui/framework/sistema/AjudaContexto.h"

#include <QDomDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "base/settings/Paths.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/sistema/Modulos.h"

namespace {

constexpr const char* kPropriedadeId = "idAjuda";

bool CarregaXML(const std::string& arquivo, QDomDocument& documento) {
    std::string conteudo;
    return platform::Attempt([&] { conteudo = platform::ReadFile(arquivo); }) &&
           documento.setContent(QByteArray::fromStdString(conteudo));
}

std::string LeAtributo(const QDomElement& elemento, std::string_view nome) {
    return DeQt(elemento.attribute(ParaQt(nome)));
}

uint32_t LeIdAjuda(const QDomElement& elemento) {
    return elemento.attribute(ParaQt("idHelp")).toUInt();
}

QDomElement ProcuraModulo(const QDomDocument& documento, std::string_view modulo) {
    QDomElement elemento = documento.documentElement().firstChildElement();
    for (; !elemento.isNull(); elemento = elemento.nextSiblingElement()) {
        const std::string nome = DeQt(elemento.tagName());
        if (nome == modulo || (nome == "form" && Cp1252::EqualNoCase(LeAtributo(elemento, "formName"), modulo)))
            break;
    }
    return elemento;
}

// Anything that is no element, even a comment, ends the list of controls.
QDomElement ProcuraControle(const QDomElement& modulo, uint32_t id) {
    for (QDomNode no = modulo.firstChild(); no.isElement(); no = no.nextSibling())
        if (LeIdAjuda(no.toElement()) == id)
            return no.toElement();
    return {};
}

uint32_t GetIdAjuda(const QWidget* controle) {
    for (; controle; controle = controle->isWindow() ? nullptr : controle->parentWidget())
        if (const uint32_t id = controle->property(kPropriedadeId).toUInt())
            return id;
    return 0;
}

}  // namespace

TopicoAjuda LeMapaAjuda(std::string_view modulo, uint32_t idControle, std::string_view nomeProduto) {
    const std::string pasta = GetPathAjuda();
    QDomDocument mapa;
    if (!CarregaXML(PathDentroDe(pasta, std::string(nomeProduto) + ".ContextHelp"), mapa))
        return {};
    const QDomElement elemento = ProcuraModulo(mapa, modulo);
    if (elemento.isNull())
        return {};
    const std::string arquivo = LeAtributo(elemento, "helpFile");
    return {arquivo.empty() ? arquivo : PathDentroDe(pasta, arquivo),
            LeAtributo(ProcuraControle(elemento, idControle), "link")};
}

void SetIdAjuda(QWidget& controle, uint32_t id) {
    controle.setProperty(kPropriedadeId, id);
}

bool MostraAjudaContexto(const QWidget& controle, std::string_view modulo, std::string_view nomeProduto) {
    const TopicoAjuda topico = LeMapaAjuda(modulo, GetIdAjuda(&controle), nomeProduto);
    if (topico.arquivo.empty() || topico.link.empty())
        return false;
    QUrl endereco = QUrl::fromLocalFile(ParaQt(platform::WithForwardSlashes(topico.arquivo)));
    endereco.setFragment(ParaQt(topico.link));
    return AbreEndereco(endereco.toEncoded().toStdString());
}
