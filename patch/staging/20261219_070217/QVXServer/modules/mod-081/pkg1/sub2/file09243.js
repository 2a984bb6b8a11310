# file 9243 of QVXServer
d field index module audit retry schema 58010
batch timeout window socket timeout service level thread 7559
window audit field session request query patch update index 97448
query debug commit index metric record error commit handler index request 56902
socket schema audit index response pool field value token metric record 62189
cache batch socket queue gauge patch status 3698
channel token session role gauge stream host rollback 76103
debug cache thread module 40731
report query channel error role table counter socket response status audit buffer debug 94356
update counter client metric field cache queue trace warning commit agent socket retry table 87227
role request status window user interval level rollback 10958
response window socket index token 65264
socket audit client handler 84115
debug warning port queue 98369
window audit request record timeout table session cache warning 37494
channel config field stream access channel metric 54879
error request commit rollback request pool record window 70436
patch schema status handler user window debug channel cache b