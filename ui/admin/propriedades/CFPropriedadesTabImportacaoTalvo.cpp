/*
 * A table drives the page: each entry of kCadastros gives the bit, the caption and the control
 * name of one box, and its index is also the index into m_cadastros. A store clears the whole flag
 * word and builds it anew from the boxes. A load fills the controls and then applies the main
 * switch, which empties and disables the rest when it is off. OnInitDialog sets the interval to 0,
 * so it has to run before SetDados.
 */
#include "ui/admin/propriedades/CFPropriedadesTabImportacaoTalvo.h"

namespace {

// Ties one box to its bit in ulFlagAtualizacaoAutomaticaTalvo.
struct Cadastro {
    uint32_t bit;
    std::string_view legenda;
    std::string_view nome;
};

// Entries are picked by index in the layout below and by GetPrimeiroCadastro, which returns box 1,
// so a new one belongs at the end. The size of m_cadastros has to grow with the table.
constexpr Cadastro kCadastros[] = {
    {FlagCadastro::Filiais, "Filiais", "filiais"},
    {FlagCadastro::Usuarios, "Usuários", "usuarios"},
    {FlagCadastro::Clientes, "Clientes", "clientes"},
    {FlagCadastro::Vendedores, "Vendedores", "vendedores"},
    {FlagCadastro::FormasPagamento, "Formas de Pagamento", "formasPagamento"},
    {FlagCadastro::CondicoesPagamento, "Condições de Pagamento", "condicoesPagamento"},
    {FlagCadastro::Mensagens, "Mensagens", "mensagens"},
    {FlagCadastro::TabelasPreco, "Tabelas de Preços", "tabelasPrecos"},
    {FlagCadastro::UnidadesMedida, "Unidades de Medida", "unidadesMedida"},
    {FlagCadastro::ProdutosServicos, "Produtos/Serviços", "produtosServicos"},
    {FlagCadastro::EstoqueProdutos, "Estoque de Produtos", "estoqueProdutos"},
    {FlagCadastro::EmissoresECF, "Emissores ECF", "emissoresECF"},
    {FlagCadastro::Equipamentos, "Equipamentos", "equipamentos"},
};

}  // namespace

CCFPropriedadesTabImportacaoTalvo::CCFPropriedadesTabImportacaoTalvo() {
    using R = _REG_CF_MESTREPS;
    // The array creates its boxes without a text, so the captions are set here. The loop counts
    // the boxes, and the table must have an entry for each of them.
    for (size_t i = 0; i < m_cadastros.size(); ++i)
        m_cadastros[i].setText(ParaQt(kCadastros[i].legenda));
    const auto caixa = [this](size_t i) { return Controle(m_cadastros[i], kCadastros[i].nome); };
    // Three columns, read down as the eye goes: users first, as the focus of a refused register shows.
    Monta(Coluna({Controle(m_habilita, "habilitaImportacao"),
                  Fixo(Rotulado("Tempo entre importações (min):", Controle(m_minutos, "minutosImportacao"))),
                  Grupo("Cadastros", Linha({Coluna({caixa(1), caixa(0), caixa(2), caixa(3), caixa(4)}),
                                            Coluna({caixa(5), caixa(6), caixa(7), caixa(8), caixa(9)}),
                                            Coluna({caixa(10), caixa(11), caixa(12), Espaco()}), Espaco()})),
                  Espaco()}));

    m_vinculo.Marca(m_habilita, &R::ucHabilitaAtualizacaoAutomaticaTalvo);
    m_vinculo.Numero(m_minutos, &R::usMinutosEntreAtualizaAutomaticaTalvo);
    // Only the boxes make up the field.
    m_vinculo.Liga(
        nullptr, [](const R&) {},
        [](R& r) {
            // Has to run before the entries of the boxes registered below; after them it would
            // wipe the bits they had just stored.
            r.ulFlagAtualizacaoAutomaticaTalvo = 0;
            return true;
        });
    for (size_t i = 0; i < m_cadastros.size(); ++i)
        m_vinculo.Bit(m_cadastros[i], &R::ulFlagAtualizacaoAutomaticaTalvo, kCadastros[i].bit);

    QObject::connect(&m_habilita, &QCheckBox::clicked, this,
                     [this] { HabilitaCamposImportacao(m_habilita.isChecked()); });
}

bool CCFPropriedadesTabImportacaoTalvo::OnInitDialog() {
    CCFTabDialog::OnInitDialog();
    m_minutos.SetDecimais(0);
    // At most 9999 minutes. GetDados counts on this limit when it takes every value as storable.
    m_minutos.SetInteiros(4);
    m_minutos.SetPodeNegativo(false);
    m_minutos.SetExcederDecimais(false);
    m_minutos.SetValor(CURRENCY{0});
    return true;
}

void CCFPropriedadesTabImportacaoTalvo::SetDados(CCFDadosMestre* mestre) {
    m_mestre = mestre;
    m_vinculo.Carrega(mestre->GetDados());
    // With the switch off in the record, this empties the interval and the boxes just loaded, so
    // the next GetDados stores them as 0 even if the record held something else.
    HabilitaCamposImportacao(m_habilita.isChecked());
}

void CCFPropriedadesTabImportacaoTalvo::GetDados() {
    // Four digits always fit the field, so nothing is refused.
    if (m_mestre)
        m_vinculo.Guarda(m_mestre->GetDados());
}

// Only switching off changes values. After off and on again the user starts from 0 minutes and no
// register ticked, not from the former choice.
void CCFPropriedadesTabImportacaoTalvo::HabilitaCamposImportacao(bool habilita) {
    if (!habilita) {
        m_minutos.SetValor(CURRENCY{0});
        for (QCheckBox& caixa : m_cadastros)
            caixa.setChecked(false);
    }
    m_minutos.setEnabled(habilita);
    for (QCheckBox& caixa : m_cadastros)
        caixa.setEnabled(habilita);
}
