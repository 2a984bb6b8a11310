# file 7543 of QVXAgent
er channel audit warning patch module interval pool 39485
host buffer trace stream client error patch trace service warning token commit 11413
table buffer index level request record port retry handler response token index access token 73357
role commit retry report service 97041
patch commit batch socket thread gauge 20381
request table channel agent queue audit 4789
pool retry debug service audit module schema audit config 64497
agent response window cache 97884
stream trace channel value 24313
config patch queue window record debug response handler batch host pool module channel 40139
trace window role access 85281
patch commit update cache stream queue access port retry response trace config status 20712
client channel retry index level trace 52621
client session record window metric socket audit thread role agent update 65599
interval index access retry 73791
