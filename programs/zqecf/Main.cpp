#include <cstdlib>

#include "base/Formata.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/CFMenuFiscalDlg.h"
#include "ui/fiscal/menu/CFPosDesbloqueioECFDlg.h"
#include "ui/framework/dialogo/CFAplicacao.h"

namespace {

constexpr int kUsoIncorreto = 2;

int Executa(int argc, char** argv) {
    CCFAplicacao aplicacao(argc, argv);
    QApplication::setApplicationName(u"ZQECF"_qs);
    QApplication::setWindowIcon(GetIcone("accessories-calculator"));
    CCFDialogEx::SetAbridorMenuFiscal(&CCFMenuFiscalDlg::Abre);
    SetExibidorDivergenciaECF(&CCFPosDesbloqueioECFDlg::Exibe);
    LinhaComando linha;
    try {
        linha = LeLinhaComando({argv + 1, argv + argc});
    } catch (const std::invalid_argument& erro) {
        ExibeMensagemTexto(kCaixaErro,
                           Formata("ZQECF: %s.\n\nUso: ZQECF [-E empresa] [-U usuário] [-L sessão]", erro.what()));
        return kUsoIncorreto;
    }
    if (!VerificaInstalacao())
        return EXIT_FAILURE;
    GravaIdentificacao();
    CSessaoZQECF sessao;
    if (const std::optional<int> fim = Entra(linha, sessao))
        return *fim;
    for (const auto passo : {VerificaVersaoDados, IniciaSessao})
        if (const std::optional<int> fim = passo(sessao))
            return *fim;
    CCFJanelaPrincipal janela(sessao);
    janela.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    return Executa(argc, argv);
}
