# file 16291 of QVXAgent
date schema audit server thread module pool config timeout token 38432
update agent session role queue timeout handler response error update error 87966
debug counter table record service channel channel handler 70988
interval buffer thread client 92034
queue server timeout interval record service session status value metric commit 39878
trace level cache debug cache retry queue table schema 48379
role index st