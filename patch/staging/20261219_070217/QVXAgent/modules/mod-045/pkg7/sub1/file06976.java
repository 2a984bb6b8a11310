# file 6976 of QVXAgent
tric 44471
update table debug retry field agent request level query user thread batch index response 6805
stream config timeout response buffer trace metric module level rollback schema config stream 31021
report value client trace thread role warning 43546
client session session schema host client buffer record client metric 38371
service schema debug queue update cache 3406
gauge index agent counter update update handler audit cache status metric server server index 58533
report batch commit buffer service trace retry service session rollback role patch 91460
rollback trace rollback counter request update client access user update audit counter field counter 10774
client token pool index 72060
field cache trace batch schema session buffer audit host socket patch debug 64018
gauge queue schema report metric warning debug 30086
rollback rollback service query cache 82029
commi