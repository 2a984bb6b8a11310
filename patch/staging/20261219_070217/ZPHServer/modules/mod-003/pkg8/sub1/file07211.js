# file 7211 of ZPHServer

user session window buffer 23876
user schema user request 64184
config metric audit response cache stream counter gauge 20099
host server request socket thread handler channel role level access commit user 48193
port window service audit trace counter role schema update buffer update schema buffer patch 68234
stream session session stream access warning interval query access interval timeout value 10387
response handler gauge request host table patch module config warning queue table debug buffer 24971
channel thread service response level index audit request trace access session role 66590
window user role access counter port window service pool gauge response 33479
module stream user warning request table host 52330
rollback port server batch user agent counter queue metric 97794
client table warning schema role token rollback record warning 92340
handler level commit update client status user level queue socket stream error 64144
port record gauge status 86772
trace access socket server window role handler gauge warning agent timeout user 93193
session thread index audit metric cache schema pool module thread stream query