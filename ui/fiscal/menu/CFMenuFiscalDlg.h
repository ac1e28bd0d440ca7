#pragma once

#include <QListWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "ui/fiscal/menu/CFEnvioFiscoDlg.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;

// The PAF-ECF's fiscal menu: a list of the functions that the rules ask of the program, each run against the fiscal
// printer or the data on OK. A function that succeeds closes the menu; one that fails leaves it open on its line.
//
// The printer access is either lent by the caller (SetAcessoECF) and never deleted, or made by the menu at the first
// function that needs the printer and deleted with it. For the user-interface thread.
class CCFMenuFiscalDlg : public CCFDialogEx {
public:
    // The positions of the functions in the list, which are also their keys.
    enum Funcao : int {
        LeituraX = 0,
        LeituraMemoriaFiscal = 1,
        ArqMF = 2,
        ArqMFD = 3,
        ArqAtoCotepe1704 = 4,
        IdentificacaoPAF = 5,
        VendasPeriodo = 6,
        TabIndiceTecnicoProducao = 7,
        ParametrosConfiguracao = 8,
        RegistrosPAF = 9,
        EspelhoMFD = 10,
        EnvioFiscoReducaoZ = 11,
        EnvioFiscoEstoque = 12,
        VendasIdentificadas = 13,
    };
    static constexpr int kQuantidadeFuncoes = 14;

    CCFMenuFiscalDlg();
    ~CCFMenuFiscalDlg() override;

    // The caller keeps the object, which must outlive the menu. An object that the menu made is deleted.
    void SetAcessoECF(CCFAcessoECF* acesso);
    CCFAcessoECF* GetAcessoECF() const { return m_acesso; }

    static std::string GetNomeFuncaoMenuFiscal(int indice);
    // Runs the function of that key: true when the menu is to close.
    bool ChaveFuncaoMenuFiscal(int indice);

    // Runs the menu for another screen's company, user and session, on its connection: what Ctrl+M opens.
    static void Abre(CCFBaseParaRotinas& origem);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    // Enter on a line runs it, as OK does.
    bool PreTrataTecla(const MensagemTecla& mensagem) override;

private:
    using Chamada = bool (CCFMenuFiscalDlg::*)();
    struct ItemMenuFiscal {
        const char* texto;
        Chamada chamada;
    };
    static const ItemMenuFiscal kItens[kQuantidadeFuncoes];

    bool InicializaConexaoECF();
    // The same under the wait cursor, which goes before a dialog opens.
    bool InicializaConexaoECFEsperando();
    // The same without a word, and without ending the program.
    bool VerificaConexaoECF();
    bool ConectaECF(bool silencioso);
    // On the terminal's replica, whether the user goes on though the data are the local ones.
    bool ConfirmaDadosLocais();
    // The printer's data when it answers, quietly; a sending to the tax office goes on without them.
    std::optional<CCFDadosEmissorECF> EmissorConectado();

    // Gives a dialog the menu's connection, company, user and session; Executa also runs it, true for OK.
    void Prepara(CCFDialogEx& dialogo);
    bool Executa(CCFDialogEx& dialogo);
    // Runs a dialog of that class once the user accepts the terminal's own data. The menu then closes, as it does
    // when the user declines.
    template <class Dialogo>
    bool ExecutaComDadosLocais();

    bool ChamaLeituraX();
    bool ChamaLeituraMemoriaFiscal();
    bool ChamaArqMF();
    bool ChamaArqMFD();
    bool ChamaArqAtoCotepe1704();
    bool ChamaIdentificacaoPAF();
    bool ChamaEspelhoMFD();
    bool ChamaEnvioFiscoReducaoZ();
    bool ChamaEnvioFiscoEstoque();
    bool ChamaVendasIdentificadas();
    bool ChamaVendasPeriodo();
    bool ChamaRegistrosPAF();

    // True for OK.
    bool AbreEnvioFisco(CCFEnvioFiscoDlg& envio, CCFEnvioFiscoDlg::Modo modo,
                        const std::optional<CCFDadosEmissorECF>& emissor);
    // After a sending that was not completed: what the printer still has to send, when it is known.
    bool ExibePendencias(bool conhecido, bool (CCFAcessoECF::*verifica)(std::string&));
    bool ChamaTabIndiceTecnicoProducao();
    bool ChamaParametrosConfiguracao();

    // Starts a dialog of the printer's files, which opens a printer access of its own, and shows it.
    bool AbreDialogoArquivos(CCFDialogEx& dialogo, const std::function<bool()>& instanciaAcesso);
    // The binary copy of a whole memory, signed into a companion file.
    bool GeraArquivoMemoria(bool mfd);

    QListWidget m_lista;
    CCFAcessoECF* m_acesso = nullptr;
    std::unique_ptr<CCFAcessoECF> m_acessoProprio;
};
