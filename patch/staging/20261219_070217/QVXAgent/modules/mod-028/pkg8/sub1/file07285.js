# file 7285 of QVXAgent
server token stream query field interval channel patch port service socket trace role channel 28146
token host gauge gauge server batch retry 66903
channel thread retry access schema trace batch socket debug audit 43892
cache update port cache field 93594
host service value counter interval pool socket 62735
table handler metric patch pool debug timeout service window batch response request batch record 77870
host update error queue 18420
value module batch agent server stream error client audit 82990
config client table session request pool update 76461
batch module trace update token host rollback host trace host trace 88075
user commit window buffer value counter token agen