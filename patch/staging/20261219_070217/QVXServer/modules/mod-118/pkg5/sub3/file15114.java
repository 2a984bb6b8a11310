# file 15114 of QVXServer
uest host timeout schema module 66154
buffer agent buffer port token buffer gauge metric table 93657
counter cache commit update level socket update channel rollback 93651
stream buffer gauge rollback patch rollback field config handler 76338
update service field socket user warning handler port timeout queue 71877
user host interval window 24327
audit server update counter queue role warning rollback record user interval schema 52275
port level patch retry level client session client 89920
field handler counter batch token report value thread config trace retry 7631
report trace queue access agent debug audit response trace debug level batch queue response 15323
rollback user index index socket response socket stream 3997
pool update counter field debug pool queue timeout 35949
interval token field buffer access stream warning agent commit 72159
value level channel update window metric query status user warning session 40807
client status token warning 94161
debug index interval agent 14103
stream error access field s