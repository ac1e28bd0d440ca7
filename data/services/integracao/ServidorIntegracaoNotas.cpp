// Invoices and NFC-e that the ERP issues for a coupon.

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/files/records/RegIntegracao.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/records/CFDonoERP.h"

// Issues an invoice or an NFC-e in the ERP for a stored coupon, links the two, and can undo the
// link of an invoice. The public entries differ only in the operation code and the two member
// pointers they pass; EmiteNota then runs a single path for both. It reads the coupon, builds the
// ERP's record, obtains an integration record, calls the ERP and stores the link on the coupon.
// The integration record must come before the call, because its origin is what the ERP receives.
struct CServidorIntegracao::TipoNota {
    uint8_t integracao;  // OperacaoIntegracaoECF
    decltype(&CConexaoTalvo::GeraNotaFiscal) emite;
    decltype(&CCFAcesso::GravaIntegracaoNotaFiscal) vincula;
};

HRESULT CServidorIntegracao::GeraNotaFiscal(uint64_t chaveCupom) {
    return EmiteNota(chaveCupom, {OperacaoIntegracaoECF::NotaFiscal, &CConexaoTalvo::GeraNotaFiscal,
                                  &CCFAcesso::GravaIntegracaoNotaFiscal});
}

HRESULT CServidorIntegracao::GeraNFCe(uint64_t chaveCupom) {
    return EmiteNota(chaveCupom,
                     {OperacaoIntegracaoECF::NFCe, &CConexaoTalvo::GeraNFCe, &CCFAcesso::GravaIntegracaoNFCe});
}

HRESULT CServidorIntegracao::EmiteNota(uint64_t chaveCupom, const TipoNota& tipo) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    // A key without period or position names no coupon. This case and a coupon that is not found
    // both end in S_OK, so success alone does not prove that a document was issued.
    if (CCFChaveComposta::GetPeriodo(chaveCupom) == 0 || CCFChaveComposta::GetPosicao(chaveCupom) == 0)
        return S_OK;
    CCFArray<CCFDadosCupom> lidos;
    CF_RETORNA_SE_FALHA(LeCupons({&chaveCupom, 1}, &lidos, LeituraCupom::Completa));
    if (lidos.IsEmpty())
        return S_OK;
    const CCFDadosCupom& cupom = lidos[0];
    CCFDonoERP<REG_DF_CUPOM_V09> reg;
    CF_RETORNA_SE_FALHA(MontaCupom(cupom, *reg.Get()));
    CCFDadosMestreFilial filial;
    CF_RETORNA_SE_FALHA(
        GetConexoes()->LeBufferMestreFilial(cupom.GetPonteiroFilial(), &filial, LeituraMestreFilial::Basica));
    if (filial.GetConfiguracaoPAF_Perfil() == PerfilPAF::R)
        reg->NumeroSequencialPVDAV = 0;

    // The operation is part of what identifies an integration record, so it must come out the same
    // each time the same coupon is sent.
    const uint8_t operacao =
        cupom.GetTipoOrigem() == OrigemVenda::NotaAvulsa ? OperacaoTalvo::NotaAvulsa : OperacaoTalvo::CupomFiscal;
    RegistroIntegracao registro;
    CF_RETORNA_SE_FALHA(GeraRegistroIntegracao(tipo.integracao, chaveCupom, operacao, registro));
    CCFDadosErro erro;
    if (!(m_talvo.*tipo.emite)(&registro.origem, reg.Get(), &erro)) {
        // A record that was there already stands for a document that the ERP did issue.
        if (registro.novo)
            ExcluiRegistroIntegracao(registro.chave);
        return erro.GetHr();
    }
    // If this write fails the integration record stays in force, and a repeated call finds it and
    // sends the ERP the same origin.
    CCFDadosCupomNotaFiscal nota;
    nota.SetChaveCompostaIntegracao(registro.chave);
    return (GetConexoes()->*tipo.vincula)(chaveCupom, &nota);
}

HRESULT CServidorIntegracao::DesfazIntegracaoNotaFiscal(const REG_DF_QUEM_GEROU& origem) {
    const uint64_t chave = CCFChaveComposta::DaIntegracao(origem.MesAno, origem.Ponteiro);
    REG_CF_INTEGRACAO_TALVO reg;
    CF_RETORNA_SE_FALHA(LeRegistroGravado(chave, reg));
    // Undone before: the coupon may have another invoice by now.
    if (reg.ucExcluido)
        return S_OK;
    // The coupon is released before the record is excluded. In the other order, a failure between
    // the two would make the next call stop at the excluded flag with the coupon still linked.
    CF_RETORNA_SE_FALHA(GetConexoes()->DesfazIntegracaoNotaFiscal(reg.ulChaveCompostaECF));
    return ExcluiRegistroIntegracao(chave);
}
