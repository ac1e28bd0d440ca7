#include "base/text/Formata.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "rules/CFRotinasAuxiliares.h"

namespace {

using namespace ComandoAtalho;
using namespace TeclaAtalho;

struct Tela {
    uint32_t numero;
    std::string_view descricao;
    std::initializer_list<uint32_t> comandos;
};

const Tela kTelas[] = {
    {TelaAtalho::DAV,
     "DAV",
     {InformarDadosCliente, Pagamentos, AdicionarItem, Alterar, Remover, Cancelar, ValorDesejado, AlterarTipoDesconto,
      IrParaQuantidade, IrParaDesconto, Gravar}},
    {TelaAtalho::DAVOS,
     "DAV-OS",
     {InformarDadosCliente, Pagamentos, Gravar, AdicionarItem, Alterar, Remover, Cancelar, ValorDesejado,
      AlterarTipoDesconto, IrParaQuantidade, IrParaDesconto}},
    {TelaAtalho::PreVenda,
     "Pré-Venda",
     {AdicionarItem, Cancelar, ValorDesejado, Pagamentos, AlterarTipoDesconto, IrParaQuantidade, IrParaDesconto,
      Gravar}},
    {TelaAtalho::MapaResumo, "Mapa Resumo", {IntegrarCN, IntegrarEF, LerDadosMFD}},
    {TelaAtalho::RegistroVendaManual,
     "Registro de Venda Manual",
     {Pagamentos, Vender, Cancelar, ValorDesejado, AlterarTipoDesconto, IrParaQuantidade, IrParaDesconto, Gravar}},
    {TelaAtalho::CuponsEmitidos,
     "Cupons Emitidos",
     {GerarNF, GerarNFCe, IntegrarES, IntegrarFN, AdicionarItem, Remover, Imprimir, AtualizarStatus,
      AdicionarRecebimento, RemoverRecebimento}},
    {TelaAtalho::EmissaoCupomFiscal,
     "Emissão de Cupom Fiscal",
     {AlterarTipoDesconto, AlternarProdutoServico, MenuFiscal, PainelControle, Vender, IrParaQuantidade,
      IrParaDesconto}},
    {TelaAtalho::PainelControle,
     "Painel de Controle",
     {Parametros, CpfCnpj, CancelarCupom, CancelarItem, EmitirPreVenda, EmitirDAV, DescontoItem, RelGerencialDAV,
      FinalizarVenda, PainelAdministrativo}},
    {TelaAtalho::PainelAdministrativo,
     "Painel Administrativo",
     {AberturaDia, FechamentoDia, Suprimento, Sangria, RetiradaCheque, TEFAdministrativo, InfImpressora, AbrirGaveta,
      TrocaOperador}},
    {TelaAtalho::CancelamentoCupomFiscal, "Cancelamento de Cupom Fiscal", {Confirmar}},
    {TelaAtalho::CancelamentoItemCupom, "Cancelamento de Item de Cupom", {Confirmar}},
    {TelaAtalho::DescontoItemCupom,
     "Desconto de Item de Cupom",
     {DescontoItem, ValorUnitario, AlterarTipoDesconto, Confirmar}},
    {TelaAtalho::EmissaoPVDAV, "Emissão de Pré-Venda/DAV/DAV-OS", {Confirmar}},
    {TelaAtalho::FinalizacaoCupom,
     "Finalização de Cupom",
     {Parcelas, AlterarTipoDesconto, Efetuar, Remover, Finalizar}},
    {TelaAtalho::Suprimento, "Suprimento", {Confirmar}},
    {TelaAtalho::Sangria, "Sangria", {Confirmar}},
    {TelaAtalho::RecebimentoCheque, "Recebimento de Cheque", {Adicionar, Alterar, Remover, CMC7, Imprimir, Fechar}},
    {TelaAtalho::FinalizacaoVendaManual, "Finalização de Venda Manual", {Parcelas, Efetuar}},
    {TelaAtalho::InformacaoPeso, "Informação de Peso", {Confirmar}},
    {TelaAtalho::MensagemBalanca, "Mensagem Balança", {Informar, NovaLeitura}},
};

struct Teclas {
    uint8_t tecla = Nenhuma;
    uint8_t modificador = ModificadorAtalho::Nenhum;
};

struct Comando {
    uint32_t numero;
    std::string_view descricao;
    Teclas padrao;
};

constexpr Comando kComandos[] = {
    {Gravar, "Gravar", {F12}},
    {Fechar, "Fechar", {F8}},
    {Vender, "Vender", {F9}},
    {Cancelar, "Cancelar"},
    {Adicionar, "Adicionar", {F9}},
    {Remover, "Remover", {F6}},
    {Alterar, "Alterar", {F11}},
    {Emitir, "Emitir"},
    {Efetuar, "Efetuar", {F9}},
    {Imprimir, "Imprimir", {'P', ModificadorAtalho::Ctrl}},
    {Confirmar, "Confirmar", {F9}},
    {ValorDesejado, "Valor Desejado", {F7}},
    {Pagamentos, "Pagamentos", {F8}},
    {LerDadosMFD, "Ler Dados MFD"},
    {Parametros, "Parametros", {'1'}},
    {CpfCnpj, "CPF/CNPJ", {'2'}},
    {CancelarCupom, "Cancelar Cupom", {'3'}},
    {EmitirPreVenda, "Emitir Pré-Venda", {'5'}},
    {EmitirDAV, "Emitir DAV/DAV-OS", {'6'}},
    {DescontoItem, "Desconto Item", {'7'}},
    {RelGerencialDAV, "Rel. Ger. DAV/DAV-OS", {'8'}},
    {FinalizarVenda, "Finalizar Venda", {'9'}},
    {PainelAdministrativo, "Painel Administrativo", {'0'}},
    {AberturaDia, "Abertura do Dia", {'1'}},
    {FechamentoDia, "Fechamento do Dia", {'2'}},
    {Suprimento, "Suprimento", {'3'}},
    {Sangria, "Sangria", {'4'}},
    {RetiradaCheque, "Retirada de Cheque", {'5'}},
    {TEFAdministrativo, "TEF Administrativo", {'6'}},
    {InfImpressora, "Inf. Impressora", {'7'}},
    {AbrirGaveta, "Abrir Gaveta", {'8'}},
    {TrocaOperador, "Troca de Operador", {'9'}},
    {IntegrarCN, "Integrar CN"},
    {IntegrarEF, "Integrar EF"},
    {IntegrarES, "Integrar ES"},
    {IntegrarFN, "Integrar FN"},
    {GerarNF, "Gerar NF"},
    {AdicionarItem, "Adicionar Item", {F9}},
    {CancelarItem, "Cancelar Item", {'4'}},
    {AdicionarRecebimento, "Adicionar Recebimento"},
    {RemoverRecebimento, "Remover Recebimento"},
    {AtualizarStatus, "Atualizar Status"},
    {AlterarTipoDesconto, "Alterar Tipo Desconto", {F5}},
    {PainelControle, "Painel de Controle", {F8}},
    {MenuFiscal, "Menu Fiscal", {F7}},
    {AlternarProdutoServico, "Alternar Produto/Serviço", {F6}},
    {IrParaQuantidade, "Ir para Quantidade", {'Q', ModificadorAtalho::Ctrl}},
    {IrParaDesconto, "Ir para Desconto", {'D', ModificadorAtalho::Ctrl}},
    {Parcelas, "Parcelas", {F2}},
    {CMC7, "CMC 7", {F4}},
    {ValorUnitario, "Valor Unitário", {F3}},
    {Informar, "Informar"},
    {NovaLeitura, "Nova Leitura"},
    {Finalizar, "Finalizar", {F7}},
    {GerarNFCe, "Gerar NFC-e"},
    {InformarDadosCliente, "Informar dados cliente", {F3}},
};

// The screens on which a command does not have its usual key.
constexpr struct {
    uint32_t tela;
    uint32_t comando;
    Teclas padrao;
} kExcecoes[] = {
    {TelaAtalho::CuponsEmitidos, Imprimir, {}},
    {TelaAtalho::CuponsEmitidos, CancelarItem, {}},
    {TelaAtalho::DescontoItemCupom, DescontoItem, {F2}},
};

template <class Linha, size_t N>
Linha Busca(const Linha (&tabela)[N], uint32_t numero) {
    const Linha* linha = std::ranges::find(tabela, numero, &Linha::numero);
    return linha != std::end(tabela) ? *linha : Linha{};
}

Teclas GetPadrao(uint32_t tela, uint32_t comando) {
    for (const auto& excecao : kExcecoes) {
        if (excecao.tela == tela && excecao.comando == comando)
            return excecao.padrao;
    }
    return Busca(kComandos, comando).padrao;
}

}  // namespace

void CCFRotinasAuxiliares::GetListaTelas(CCFArray<uint32_t>* telas) {
    telas->RemoveAll();
    for (const Tela& tela : kTelas)
        telas->Adiciona(tela.numero);
}

void CCFRotinasAuxiliares::GetListaComandos(uint32_t tela, CCFArray<uint32_t>* comandos) {
    *comandos = Busca(kTelas, tela).comandos;
}

std::string CCFRotinasAuxiliares::GetDescricaoTela(uint32_t tela) {
    return std::string(Busca(kTelas, tela).descricao);
}

std::string CCFRotinasAuxiliares::GetDescricaoComando(uint32_t comando) {
    return std::string(Busca(kComandos, comando).descricao);
}

void CCFRotinasAuxiliares::RestaurarAtalho(CCFDadosAtalho* atalho) {
    const Teclas padrao = GetPadrao(atalho->GetTela(), atalho->GetComando());
    atalho->SetTecla(padrao.tecla);
    atalho->SetModificador(padrao.modificador);
    atalho->SetMostraAtalho(padrao.tecla != Nenhuma);
}

std::string CCFRotinasAuxiliares::AtalhoToString(const CCFDadosAtalho* atalho) {
    std::string texto;
    if (atalho->GetModificador() & ModificadorAtalho::Ctrl)
        texto += "Ctrl+";
    if (atalho->GetModificador() & ModificadorAtalho::Shift)
        texto += "Shift+";
    if (atalho->GetModificador() & ModificadorAtalho::Alt)
        texto += "Alt+";

    const uint8_t tecla = atalho->GetTecla();
    if (EhTeclaFuncao(tecla))
        texto += Formata("F%d", tecla - F1 + 1);
    else if (EhTeclaAlfanumerica(tecla))
        texto += static_cast<char>(tecla);
    return texto;
}
