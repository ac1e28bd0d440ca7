/*
 * Starts the program and runs its main window. Executa answers --help and --version, prepares the
 * application, reads the arguments and checks the installation folder, then passes one
 * CSessaoZQECF through the login and two further steps. Each of these stages can end the run with
 * an exit code before the window exists; after them the event loop's result is the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "base/text/Formata.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/CFMenuFiscalDlg.h"
#include "ui/fiscal/menu/CFPosDesbloqueioECFDlg.h"
#include "ui/framework/dialogo/CFAplicacao.h"

namespace {

constexpr int kUsoIncorreto = 2;

constexpr std::string_view kAjuda =
    "Usage: ZQECF [-E company] [-U user] [-L session] [-R ERP user] [-C access]\n"
    "\n"
    "The management program of the installation that ZQECF_ROOT names. -E skips the choice of company, -U names\n"
    "whom the login expects, -L goes on with a session, -R is the ERP's user and -C the access value that the\n"
    "suite's launchers pass on. A flag's value may follow it or be joined to it: -ELOJA, /e LOJA.\n";

int Executa(int argc, char** argv) {
    // Answered before a window, a setting or a file is touched, so that they also work without a display.
    for (const std::string_view argumento : std::span(argv + 1, argv + argc)) {
        if (argumento == "--help") {
            std::cout << kAjuda;
            return EXIT_SUCCESS;
        }
        if (argumento == "--version") {
            std::cout << "ZQECF " ZQ_VERSAO "\n";
            return EXIT_SUCCESS;
        }
    }
    CCFAplicacao aplicacao(argc, argv);
    QApplication::setApplicationName(u"ZQECF"_qs);
    QApplication::setWindowIcon(GetIcone("accessories-calculator"));
    // Both hooks are in place before the first message or dialog of this function can open.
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
    if (!VerificaPastaInstalacao())
        return EXIT_FAILURE;
    GravaIdentificacao();
    CSessaoZQECF sessao;
    // An empty optional means go on; one with a value, even 0, ends the program with that exit
    // code.
    if (const std::optional<int> fim = Entra(linha, sessao))
        return *fim;
    // The order counts: a code from VerificaVersaoDados returns before IniciaSessao is called.
    for (const auto passo : {VerificaVersaoDados, IniciaSessao})
        if (const std::optional<int> fim = passo(sessao))
            return *fim;
    // Declared after sessao, to which it keeps a reference, so that it is destroyed first.
    CCFJanelaPrincipal janela(sessao);
    janela.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    return Executa(argc, argv);
}
